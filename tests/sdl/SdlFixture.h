/*
 * Gives the SDL tests a window without a display, and the means to fill it, send it input and read
 * its pixels back. SetUp opens the window on a fresh world and adds the canvas that Object and
 * Rect place things under; Shot then captures the picture for PixelAt and Near to compare. Input
 * helpers put events in SDL's own queue, so they take effect only once the window pumps it. The
 * window works on the world by reference and must be closed first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "frontends/sdl/SdlFrontEnd.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Statics.h"

namespace sdltest {

// SDL without a display or a sound device: the dummy drivers, set before SDL starts.
inline void UseDummyDrivers() {
  // The final 1 overwrites a value inherited from the shell or left by an earlier test.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// Expects 32-bit pixels and a point inside the surface; neither is checked. Rows are stepped by
// pitch because they may be padded. The top byte is dropped: 0xFFD2B48C reads as {210, 180, 140}.
inline Rgb PixelAt(const SDL_Surface& s, int x, int y) {
  uint32_t v = 0;
  std::memcpy(&v, static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4, 4);  // ARGB8888
  return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A world with one canvas, shown in a dummy-driver window of 540 x 960 (half the canvas).
class SdlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    UseDummyDrivers();
    world = std::make_unique<platform::World>();
    Open({});
    canvas = &world->CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
  }
  void TearDown() override {
    window.reset();
    world.reset();
  }

  void Open(sdlfront::FrontEndConfig config) {
    std::string error;
    // The old window closes before the new one opens, so a test can reopen with another config
    // without two windows sharing the world.
    window.reset();
    window = sdlfront::SdlFrontEnd::Open(*world, std::move(config), error);
    ASSERT_TRUE(window) << error;
  }

  // A child of `parent` (the canvas when null) at `position` from the parent's centre.
  platform::GameObject& Object(const std::string& name, platform::Vec2 position, platform::Vec2 size,
                               platform::GameObject* parent = nullptr) {
    platform::GameObject& o = world->CreateObject(name, parent ? parent : canvas);
    o.rect().anchoredPosition = position;
    o.rect().sizeDelta = size;
    return o;
  }
  platform::Image& Rect(const std::string& name, platform::Vec2 position, platform::Vec2 size,
                        platform::Color color, platform::GameObject* parent = nullptr) {
    auto& image = Object(name, position, size, parent).AddComponent<platform::Image>();
    image.color = color;
    return image;
  }

  // The window pixel of a canvas point (y up); the fixture's window is half the canvas.
  static int Px(float canvasX) { return static_cast<int>(canvasX / 2); }
  // On a canvas 1920 high, y = 1700 gives (1920 - 1700) / 2 = row 110.
  static int Py(float canvasY) { return static_cast<int>((platform::Canvas::kHeight - canvasY) / 2); }

  // EXPECT, as ASSERT cannot be used in a function that returns a value; a failed capture comes
  // back null.
  sdlfront::SurfacePtr Shot() {
    auto s = window->Capture();
    EXPECT_TRUE(s);
    return s;
  }

  // Only queues the event. Motion and button events use different members of the SDL_Event union,
  // so each kind is filled in separately.
  void PushMouse(Uint32 type, platform::Vec2 canvasPoint, Uint32 which = 0) {
    const platform::Vec2 w = window->CanvasToWindow(canvasPoint);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window->window());
      e.motion.which = which;
      e.motion.x = static_cast<Sint32>(w.x);
      e.motion.y = static_cast<Sint32>(w.y);
    } else {
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<Sint32>(w.x);
      e.button.y = static_cast<Sint32>(w.y);
    }
    SDL_PushEvent(&e);
  }
  void Click(platform::Vec2 canvasPoint) {
    PushMouse(SDL_MOUSEBUTTONDOWN, canvasPoint);
    PushMouse(SDL_MOUSEBUTTONUP, canvasPoint);
    window->PumpEvents();
  }
  // Queues a press with no release; `name` is a key name as SDL spells it.
  void PushKey(const char* name) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window->window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDL_GetKeyFromName(name);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
  }

  std::unique_ptr<platform::World> world;
  std::unique_ptr<sdlfront::SdlFrontEnd> window;
  // Owned by the world, so it dangles once the world is reset.
  platform::GameObject* canvas = nullptr;
};

}  // namespace sdltest
