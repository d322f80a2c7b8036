#pragma once

#include "platform/ui/Geometry.h"

namespace sdlfront {

// Where the 1080 x 1920 canvas sits in the window: scaled to fit, centred, with bars on the
// sides that do not match the portrait shape. Window sizes are in output pixels.
struct Viewport {
  float scale = 1;  // output pixels per canvas unit
  float left = 0;   // the canvas's top-left corner, in output pixels
  float top = 0;
  float width = 0;  // the canvas's size, in output pixels
  float height = 0;

  static Viewport Fit(int outputWidth, int outputHeight);

  // Canvas points (y up, origin at the bottom left) to output pixels (y down) and back.
  platform::Vec2 CanvasToPixel(platform::Vec2 canvas) const;
  platform::Vec2 PixelToCanvas(platform::Vec2 pixel) const;
  // Screen-style canvas units (y down, as draw commands use) to output pixels.
  platform::Vec2 ScreenToPixel(platform::Vec2 screen) const;
  // Whether an output pixel lies on the canvas rather than on a bar.
  bool Covers(platform::Vec2 pixel) const;
};

}  // namespace sdlfront
