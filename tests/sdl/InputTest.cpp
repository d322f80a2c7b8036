/*
 * Pushes made-up mouse, finger and window events into SDL's queue and checks what reaches a single
 * button in the middle of the canvas. Nothing happens until PumpEvents handles the queue, so a
 * test can line up a whole gesture first. Clicks are counted by the button's listener, enters and
 * exits by a probe on the same object.
 */
#include "SdlFixture.h"

namespace {

using platform::Vec2;

// Counts the pointer notifications an object gets.
class Probe : public platform::Component,
              public platform::IPointerEnterHandler,
              public platform::IPointerExitHandler {
 public:
  int enters = 0;
  int exits = 0;
  void OnPointerEnter(const platform::PointerEvent&) override { ++enters; }
  void OnPointerExit(const platform::PointerEvent&) override { ++exits; }
};

class InputTest : public sdltest::SdlFixture {
 protected:
  void SetUp() override {
    // The base comes first, as Rect below places its object on the canvas of the opened window.
    SdlFixture::SetUp();
    auto& image = Rect("button", {0, 0}, {300, 120}, {1, 1, 1, 1});
    image.gameObject().AddComponent<platform::Button>().AddListener("Test.OnClick", [this] { ++clicks; });
    probe = &image.gameObject().AddComponent<Probe>();
  }

  // Goes from canvas to window pixels and then to fractions: the canvas centre (540, 960) is
  // window (270, 480) and is sent as (0.5, 0.5). The divisors hold only for a window of 540 by
  // 960.
  void PushFinger(Uint32 type, Vec2 canvasPoint, SDL_TouchID touch = 1, SDL_FingerID finger = 7) {
    const Vec2 w = window->CanvasToWindow(canvasPoint);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = w.x / 540.0f;  // fingers arrive in window fractions
    e.tfinger.y = w.y / 960.0f;
    e.tfinger.windowID = SDL_GetWindowID(window->window());
    SDL_PushEvent(&e);
  }

  // The button covers x 390..690 and y 900..1020, so kOn is its centre and kOff lies well below
  // it.
  static constexpr Vec2 kOn{540, 960};
  static constexpr Vec2 kOff{540, 400};
  int clicks = 0;
  Probe* probe = nullptr;
};

TEST_F(InputTest, AMouseClickPressesTheButtonUnderIt) {
  Click(kOn);
  EXPECT_EQ(clicks, 1);
  Click(kOff);
  EXPECT_EQ(clicks, 1);
  // Pressing on the button and letting go elsewhere is not a click, nor the other way round.
  PushMouse(SDL_MOUSEBUTTONDOWN, kOn);
  PushMouse(SDL_MOUSEBUTTONUP, kOff);
  PushMouse(SDL_MOUSEBUTTONDOWN, kOff);
  PushMouse(SDL_MOUSEBUTTONUP, kOn);
  window->PumpEvents();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ATouchTapsOnceEvenWithTheMouseEventsSdlCopiesFromIt) {
  // In the order SDL sends them: each copied mouse event just before its finger event.
  PushMouse(SDL_MOUSEBUTTONDOWN, kOn, SDL_TOUCH_MOUSEID);
  PushFinger(SDL_FINGERDOWN, kOn);
  PushMouse(SDL_MOUSEBUTTONUP, kOn, SDL_TOUCH_MOUSEID);
  PushFinger(SDL_FINGERUP, kOn);
  window->PumpEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe->exits, 1) << "a lifted finger hovers over nothing";
  // A second finger while the first is down does not tap.
  PushFinger(SDL_FINGERDOWN, kOff, 1, 1);
  // This finger goes down and up on the button, which would be a full click if it were alone.
  PushFinger(SDL_FINGERDOWN, kOn, 1, 2);
  PushFinger(SDL_FINGERUP, kOn, 1, 2);
  PushFinger(SDL_FINGERUP, kOff, 1, 1);
  window->PumpEvents();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, MovingTheMouseEntersAndLeaves) {
  PushMouse(SDL_MOUSEMOTION, kOn);
  // Still inside the button, so it must not count as a second enter.
  PushMouse(SDL_MOUSEMOTION, {600, 980});
  window->PumpEvents();
  EXPECT_EQ(probe->enters, 1);
  EXPECT_EQ(probe->exits, 0);
  PushMouse(SDL_MOUSEMOTION, kOff);
  window->PumpEvents();
  EXPECT_EQ(probe->exits, 1);
  PushMouse(SDL_MOUSEMOTION, kOn);
  // No motion leads off the button here; the window event alone has to cause the exit.
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  leave.window.windowID = SDL_GetWindowID(window->window());
  SDL_PushEvent(&leave);
  window->PumpEvents();
  EXPECT_EQ(probe->enters, 2);
  EXPECT_EQ(probe->exits, 2) << "the pointer left the window";
}

}  // namespace
