#include "frontends/sdl/PictureScale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

uint32_t At(const SDL_Surface& s, int x, int y) {
  uint32_t v = 0;
  std::memcpy(&v, static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4, 4);
  return v;
}

void Put(SDL_Surface& s, int x, int y, uint32_t argb) {
  std::memcpy(static_cast<uint8_t*>(s.pixels) + y * s.pitch + x * 4, &argb, 4);
}

// A paletted picture halved: each output pixel is its 2 x 2 block's colour, read through the
// palette, with no full-size copy in between.
TEST(AreaDownscale, APalettedPictureHalvedKeepsEachBlocksColour) {
  sdlfront::SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8));
  ASSERT_TRUE(src);
  const SDL_Color colours[] = {{200, 10, 10, 255}, {10, 200, 10, 255}, {10, 10, 200, 255}, {90, 90, 90, 255}};
  SDL_SetPaletteColors(src->format->palette, colours, 0, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      static_cast<uint8_t*>(src->pixels)[y * src->pitch + x] = static_cast<uint8_t>((y / 2) * 2 + x / 2);

  const sdlfront::SurfacePtr out = sdlfront::AreaDownscale(*src, 2, 2);
  ASSERT_TRUE(out);
  EXPECT_EQ(At(*out, 0, 0), 0xFFC80A0Au);
  EXPECT_EQ(At(*out, 1, 0), 0xFF0AC80Au);
  EXPECT_EQ(At(*out, 0, 1), 0xFF0A0AC8u);
  EXPECT_EQ(At(*out, 1, 1), 0xFF5A5A5Au);
}

// Transparent pixels lend their block no colour, only their transparency; a ratio that is not
// whole still covers every source pixel once.
TEST(AreaDownscale, TransparencyLendsNoColourAndUnevenBlocksCoverEverything) {
  sdlfront::SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(src);
  Put(*src, 0, 0, 0xFFFF0000u);  // opaque red
  Put(*src, 1, 0, 0x0000FF00u);  // fully transparent green
  Put(*src, 2, 0, 0xFF0000FFu);  // opaque blue

  const sdlfront::SurfacePtr out = sdlfront::AreaDownscale(*src, 2, 1);
  ASSERT_TRUE(out);
  EXPECT_EQ(At(*out, 0, 0), 0xFFFF0000u) << "the first block is the red pixel alone";
  EXPECT_EQ(At(*out, 1, 0), 0x800000FFu) << "half covered by blue, no green in it";
  EXPECT_FALSE(sdlfront::AreaDownscale(*src, 4, 1)) << "only smaller";
}

}  // namespace
