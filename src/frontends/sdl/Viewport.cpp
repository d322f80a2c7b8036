/*
 * Fits the canvas into the output and converts points between the two through the resulting scale
 * and corner.
 */
#include "frontends/sdl/Viewport.h"

#include <algorithm>

#include "platform/ui/Widgets.h"

namespace sdlfront {

using platform::Canvas;
using platform::Vec2;

Viewport Viewport::Fit(int outputWidth, int outputHeight) {
  Viewport v;
  // At least one pixel, so the scale stays above zero and PixelToCanvas can divide by it.
  const float w = static_cast<float>(std::max(outputWidth, 1));
  const float h = static_cast<float>(std::max(outputHeight, 1));
  // The tighter side decides: a 1920 x 1080 output gives min(1.78, 0.5625), so the canvas is 607.5
  // wide with left at 656.25.
  v.scale = std::min(w / Canvas::kWidth, h / Canvas::kHeight);
  v.width = Canvas::kWidth * v.scale;
  v.height = Canvas::kHeight * v.scale;
  v.left = (w - v.width) / 2;
  v.top = (h - v.height) / 2;
  return v;
}

Vec2 Viewport::ScreenToPixel(Vec2 screen) const {
  return {left + screen.x * scale, top + screen.y * scale};
}

Vec2 Viewport::CanvasToPixel(Vec2 canvas) const {
  return ScreenToPixel({canvas.x, Canvas::kHeight - canvas.y});
}

Vec2 Viewport::PixelToCanvas(Vec2 pixel) const {
  return {(pixel.x - left) / scale, Canvas::kHeight - (pixel.y - top) / scale};
}

bool Viewport::Covers(Vec2 pixel) const {
  return pixel.x >= left && pixel.x < left + width && pixel.y >= top && pixel.y < top + height;
}

}  // namespace sdlfront
