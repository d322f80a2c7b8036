#include "SdlFixture.h"
#include "frontends/sdl/Painter.h"
#include "platform/resources/Resources.h"

namespace {

class RedrawTest : public sdltest::SdlFixture {
 protected:
  void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->window());
    e.window.event = event;
    SDL_PushEvent(&e);
  }
};

// The run loop presents a frame only when the picture changed or the window lost it, so a still
// screen costs no drawing.
TEST_F(RedrawTest, AStillScreenIsPresentedOnceAndEachChangeOrExposeOnceMore) {
  auto& label = Object("Label", {0, 0}, {400, 100}).AddComponent<platform::Text>();
  label.text = "最高分：0";
  auto& card = Rect("Card", {0, 300}, {200, 300}, {1, 1, 1, 1});
  constexpr float dt = 1.0f / 60;

  EXPECT_TRUE(window->Tick(dt)) << "the first frame is always shown";
  EXPECT_FALSE(window->Tick(dt));
  EXPECT_FALSE(window->Tick(dt));

  label.text = "最高分：10";  // edited in place
  EXPECT_TRUE(window->Tick(dt));
  card.rect().rotation = 1.5f;
  EXPECT_TRUE(window->Tick(dt));
  EXPECT_FALSE(window->Tick(dt));

  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(window->Tick(dt)) << "an uncovered window is painted again";
  EXPECT_FALSE(window->Tick(dt));

  window->Draw();  // a capture draws without presenting: the window must not be trusted after it
  EXPECT_TRUE(window->Tick(dt));
  EXPECT_EQ(window->presentedFrames(), 5u);
}

}  // namespace

namespace {

class PartialRedrawTest : public RedrawTest {};

// A frame redrawn only where it changed shows what a whole redraw shows: overlapping, turned,
// tinted, scaled and written things, some moved, turned, retinted, edited or gone.
TEST_F(PartialRedrawTest, ShowsWhatAWholeRedrawShows) {
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  Rect("Backdrop", {0, 0}, {1080, 1920}, {0.2f, 0.3f, 0.25f, 1});
  auto& card = Rect("Card", {-200, 200}, {150, 210}, {1, 1, 1, 1});
  card.sprite = platform::Resources::LoadSprite("ui/card_back");
  auto& panel = Rect("Panel", {100, -300}, {600, 500}, {1, 1, 1, 0.8f});
  panel.sprite = platform::Resources::LoadSprite("ui/panel");
  auto& over = Rect("Over", {-150, 250}, {200, 120}, {0.9f, 0.1f, 0.1f, 0.6f});
  auto& gone = Rect("Gone", {300, 500}, {100, 100}, {0.1f, 0.1f, 0.9f, 1});
  auto& tilted = Rect("Tilted", {-300, -600}, {300, 60}, {0.9f, 0.8f, 0.2f, 1});
  tilted.rect().rotation = 30;
  auto& label = Object("Label", {0, -300}, {500, 100}).AddComponent<platform::Text>();
  label.text = "最高分：0";
  label.color = {1, 0.9f, 0.5f, 1};
  constexpr float dt = 1.0f / 60;
  ASSERT_TRUE(window->Tick(dt));

  card.rect().rotation = 2.5f;
  tilted.rect().rotation = 41;
  over.rect().anchoredPosition.x += 37;
  label.text = "最高分：120";
  panel.color.a = 1;
  world->Destroy(gone.gameObject());
  ASSERT_TRUE(window->Tick(dt));
  ASSERT_LT(window->painter().lastPaintedShare(), 0.5f) << "only the changes are painted";

  // The software renderer draws straight into the window's surface: that is the picture shown.
  SDL_Surface* surface = SDL_GetWindowSurface(window->window());
  ASSERT_TRUE(surface);
  const sdlfront::SurfacePtr shown(SDL_DuplicateSurface(surface));
  const sdlfront::SurfacePtr whole = Shot();  // drawn whole, into that same surface
  ASSERT_TRUE(shown && whole);
  ASSERT_EQ(whole->w, shown->w);
  int differing = 0;
  for (int y = 0; y < shown->h; ++y)
    for (int x = 0; x < shown->w; ++x)
      if (!sdltest::Near(sdltest::PixelAt(*whole, x, y), sdltest::PixelAt(*shown, x, y), 2)) ++differing;
  EXPECT_EQ(differing, 0);
}

}  // namespace
