/*
 * Draws a rectangle and a text with a painter that was given no font, onto a surface in memory,
 * and checks both the pixels and the log.
 */
#include "frontends/sdl/Painter.h"

#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "platform/util/Log.h"

namespace {

// Without a font the game still draws everything but its texts, after saying so once.
TEST(Painter, WithoutAFontTextsAreSkippedAfterOneErrorLine) {
  sdlfront::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(target);
  sdlfront::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer) << SDL_GetError();

  // The capture must exist before the painter, whose constructor already logs the missing font.
  platform::LogCapture log;
  sdlfront::Painter painter(renderer.get(), std::nullopt);
  EXPECT_FALSE(painter.hasFont());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);

  const std::string label = "最高分：0";
  platform::DrawCommand rect;
  rect.center = {540, 960};
  rect.size = {200, 200};
  rect.color = {0, 1, 0, 1};
  platform::DrawCommand text;
  text.kind = platform::DrawCommand::Kind::Text;
  text.center = {540, 960};
  text.size = {800, 100};
  text.text = &label;
  text.fontSize = 60;
  for (int i = 0; i < 3; ++i) painter.Draw({rect, text}, sdlfront::Viewport::Fit(540, 960));
  SDL_RenderPresent(renderer.get());
  // The viewport halves canvas units, so the rectangle's centre (540, 960) lands on pixel (270,
  // 480). Green there shows the rectangle was still drawn.
  EXPECT_EQ(sdltest::PixelAt(*target, 270, 480), (sdltest::Rgb{0, 255, 0}));
  EXPECT_EQ(painter.texts().rasterised(), 0u);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
