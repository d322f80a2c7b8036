#include "frontends/sdl/Viewport.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using sdlfront::Viewport;

struct FitCase {
  int width, height;
  float scale, left, top;
};

// The canvas fills the window's short side and is centred along the long one.
TEST(Viewport, FitsAndCentresTheCanvasWithBars) {
  const FitCase cases[] = {
      {540, 960, 0.5f, 0, 0},     // the default window: exactly half, no bars
      {1080, 1920, 1, 0, 0},      // a high-density window of the same shape
      {1280, 960, 0.5f, 370, 0},  // wide: bars left and right
      {540, 1160, 0.5f, 0, 100},  // tall: bars above and below
      {1920, 1080, 0.5625f, 656.25f, 0},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Viewport v = Viewport::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.left, c.left);
    EXPECT_FLOAT_EQ(v.top, c.top);
    // The canvas's bottom-left corner (y up) is the picture's lower-left pixel corner.
    const Vec2 bottomLeft = v.CanvasToPixel({0, 0});
    EXPECT_FLOAT_EQ(bottomLeft.x, c.left);
    EXPECT_FLOAT_EQ(bottomLeft.y, c.top + 1920 * c.scale);
    // Window to canvas undoes canvas to window.
    const Vec2 back = v.PixelToCanvas(v.CanvasToPixel({123, 1700}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 1700, 1e-3);
  }
}

TEST(Viewport, PointsOnTheBarsAreOffTheCanvas) {
  const Viewport v = Viewport::Fit(1280, 960);  // canvas spans x 370..910
  EXPECT_FALSE(v.Covers({369, 480}));
  EXPECT_TRUE(v.Covers({370, 480}));
  EXPECT_TRUE(v.Covers({909, 959}));
  EXPECT_FALSE(v.Covers({910, 480}));
  // A bar point maps beyond the canvas edge, so nothing on the canvas could claim it.
  EXPECT_LT(v.PixelToCanvas({100, 480}).x, 0);
  const Vec2 top = v.PixelToCanvas({640, 0});
  EXPECT_FLOAT_EQ(top.x, 540);
  EXPECT_FLOAT_EQ(top.y, 1920);
}

}  // namespace
