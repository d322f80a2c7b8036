#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "frontends/sdl/Painter.h"
#include "platform/resources/Resources.h"

namespace {

// Pictures redrawn the same way frame after frame under something that moves get copies made for
// that way (a tint baked in, a blow-up at its drawn size); the picture must look as it did before.
TEST(SpritePromotion, CopiesMadeForATintOrASizeLookAsBefore) {
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  sdlfront::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
  ASSERT_TRUE(target);
  sdlfront::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer) << SDL_GetError();
  sdlfront::Painter painter(renderer.get(), std::nullopt);

  platform::DrawCommand table;  // opaque, tinted, drawn smaller than its file
  table.center = {540, 960};
  table.size = {1080, 1920};
  table.color = {0.3f, 0.6f, 0.5f, 1};
  table.sprite = platform::Resources::LoadSprite("ui/table");
  platform::DrawCommand panel = table;  // translucent, faded, blown up
  panel.size = {1000, 600};
  panel.color = {1, 0.9f, 0.8f, 0.5f};
  panel.sprite = platform::Resources::LoadSprite("ui/panel");
  platform::DrawCommand marker;  // moves over both, frame after frame
  marker.center = {540, 960};
  marker.size = {40, 40};
  marker.color = {1, 0, 0, 1};
  ASSERT_TRUE(table.sprite && panel.sprite);
  std::vector<platform::DrawCommand> commands{table, panel, marker};
  const auto viewport = sdlfront::Viewport::Fit(540, 960);

  painter.Draw(commands, viewport);
  SDL_RenderFlush(renderer.get());
  const sdlfront::SurfacePtr before(SDL_DuplicateSurface(target.get()));
  const size_t pictures = painter.sprites().size();
  const std::vector<bool> moved{false, false, true};
  for (uint64_t i = 0; i < sdlfront::SpriteCache::kPromoteFrames + 2; ++i) {
    commands[2].center.x += (i % 2 == 0) ? 4.0f : -4.0f;
    painter.Redraw(commands, moved, viewport);
  }
  EXPECT_EQ(painter.sprites().size(), pictures + 2) << "a tinted copy and a sized copy";
  commands[2].center = marker.center;
  painter.Draw(commands, viewport);
  SDL_RenderFlush(renderer.get());

  int differing = 0;
  for (int y = 0; y < target->h; ++y)
    for (int x = 0; x < target->w; ++x)
      if (!sdltest::Near(sdltest::PixelAt(*before, x, y), sdltest::PixelAt(*target, x, y), 3)) ++differing;
  EXPECT_EQ(differing, 0);
}

}  // namespace
