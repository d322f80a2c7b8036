#include "SdlFixture.h"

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
