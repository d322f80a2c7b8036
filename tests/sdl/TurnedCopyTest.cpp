#include "frontends/sdl/TurnedCopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

uint32_t At(const SDL_Surface& s, int x, int y) {
  uint32_t v = 0;
  std::memcpy(&v, static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4, 4);
  return v;
}

sdlfront::SurfacePtr Filled(int w, int h, uint32_t argb) {
  sdlfront::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, argb);
  return s;
}

struct Turn {
  float angle;
  float scale;
};

// The canvas pixels whose centre falls at least `margin` source pixels inside a w x h picture drawn
// at `dst` turned by `angle` about its centre, so that all four texels they blend are the picture's.
std::vector<std::pair<int, int>> Inside(const SDL_FRect& dst, float angle, int w, int h, float margin,
                                        const SDL_Surface& canvas) {
  std::vector<std::pair<int, int>> inside;
  const float r = angle * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      const float u = (dx * cs + dy * sn + dst.w / 2) * static_cast<float>(w) / dst.w;
      const float v = (-dx * sn + dy * cs + dst.h / 2) * static_cast<float>(h) / dst.h;
      if (u > margin && v > margin && u < static_cast<float>(w) - margin &&
          v < static_cast<float>(h) - margin)
        inside.emplace_back(x, y);
    }
  return inside;
}

// A turned card must cover what lies under it: an opaque picture drawn at full strength keeps its
// very colour inside, at every angle and scale, and the canvas keeps its own alpha byte. (Rounding
// each bilinear weight down once made the inside 254/255 opaque, tinged by the table under it.)
TEST(TurnedCopy, AnOpaquePictureCoversWhatIsUnderItWithItsOwnColour) {
  constexpr uint32_t kCard = 0xFFD2B48Cu, kTable = 0x00205020u;
  const auto picture = Filled(40, 56, kCard);
  ASSERT_TRUE(picture);
  for (const Turn t : {Turn{1.5f, 1}, Turn{-3, 1.7f}, Turn{12, 0.6f}, Turn{45, 1.25f}}) {
    SCOPED_TRACE(testing::Message() << "angle " << t.angle << ", scale " << t.scale);
    const auto canvas = Filled(160, 160, kTable);
    ASSERT_TRUE(canvas);
    const SDL_FRect dst{30, 25, 40 * t.scale, 56 * t.scale};
    ASSERT_TRUE(sdlfront::BlendTurned({picture.get(), 40, 56}, {255, 255, 255, 255}, dst, t.angle,
                                      {dst.w / 2, dst.h / 2}, *canvas, {0, 0, 160, 160}));
    const auto inside = Inside(dst, t.angle, 40, 56, 1.5f, *canvas);
    ASSERT_GT(inside.size(), 100u);
    int wrong = 0;
    for (const auto& [x, y] : inside) wrong += At(*canvas, x, y) != (kCard & 0x00FFFFFFu);
    EXPECT_EQ(wrong, 0) << "of " << inside.size() << " pixels inside";
    // Outside the turned box the table is untouched.
    EXPECT_EQ(At(*canvas, 159, 159), kTable);
    EXPECT_EQ(At(*canvas, 0, 0), kTable);
  }
}

// A clear picture changes nothing, and a half-strength tint mixes the colour with what is under it.
TEST(TurnedCopy, ClearPixelsLeaveTheCanvasAndATintBlendsByItsStrength) {
  const auto clear = Filled(30, 30, 0x00000000u);
  const auto grey = Filled(30, 30, 0xFF808080u);
  ASSERT_TRUE(clear && grey);
  const SDL_FRect dst{10, 10, 30, 30};

  const auto canvas = Filled(50, 50, 0x00204060u);
  ASSERT_TRUE(canvas);
  ASSERT_TRUE(sdlfront::BlendTurned({clear.get(), 30, 30}, {255, 255, 255, 255}, dst, 5, {15, 15}, *canvas,
                                    {0, 0, 50, 50}));
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(At(*canvas, x, y), 0x00204060u) << x << "," << y;

  // Red at half strength over blue-green: each channel half the tinted picture's and half the canvas's.
  ASSERT_TRUE(sdlfront::BlendTurned({grey.get(), 30, 30}, {255, 0, 0, 128}, dst, 5, {15, 15}, *canvas,
                                    {0, 0, 50, 50}));
  const uint32_t mixed = At(*canvas, 25, 25);
  EXPECT_NEAR(static_cast<int>(mixed >> 16 & 0xFF), 0x80 / 2 + 0x20 / 2, 1);
  EXPECT_NEAR(static_cast<int>(mixed >> 8 & 0xFF), 0x40 / 2, 1);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 0x60 / 2, 1);
}

}  // namespace
