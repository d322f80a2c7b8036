/*
 * Shrinks a surface by averaging, for each output pixel, the block of source pixels that falls
 * under it. AreaDownscale checks the sizes, creates the output and picks the pixel reader: a
 * palette weighed in advance for 8-bit pictures, or ARGB words read directly or after a
 * conversion. Reduce then makes one pass over the source rows, gathering opacity-weighted sums per
 * output column, and Average turns each finished sum back into a pixel. The size checks must come
 * first, since the sums are 32-bit and the divisions need blocks that are not empty.
 */
#include "frontends/sdl/PictureScale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace sdlfront {
namespace {

// A colour weighted by its opacity: what averages correctly.
struct Weighted {
  // Each pixel adds at most 255 * 255 = 65025 to a sum, so a block of 66000 pixels reaches
  // 4291650000, just below 2^32.
  uint32_t r = 0, g = 0, b = 0, a = 0;
};

Weighted Weigh(uint32_t argb) {
  const uint32_t a = argb >> 24;
  return {((argb >> 16) & 0xFF) * a, ((argb >> 8) & 0xFF) * a, (argb & 0xFF) * a, a};
}

// `inverse` is 1 / (255 * count): an opaque block (most of a picture) is averaged by
// multiplications; one with transparency needs its own divisions.
uint32_t Average(const Weighted& sum, uint32_t count, double inverse) {
  if (sum.a == 255 * count) {
    auto channel = [inverse](uint32_t v) {
      return static_cast<uint32_t>(static_cast<double>(v) * inverse + 0.5);
    };
    return 0xFF000000u | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
  }
  // A wholly transparent block has no colour, and dividing by its opacity would divide by zero.
  if (sum.a == 0) return 0;
  // Colours are divided by the summed opacity, not the pixel count. An opaque pixel of red 200
  // beside a transparent one gives (51000 + 127) / 255 = 200, with alpha (255 + 1) / 2 = 128.
  auto channel = [&sum](uint32_t v) { return std::min<uint32_t>(255, (v + sum.a / 2) / sum.a); };
  const uint32_t alpha = (sum.a + count / 2) / count;
  return alpha << 24 | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
}

// One output row at a time: the source rows it covers are read in order, each pixel added to
// the sum of the output column it falls in.
template <bool kPaletted>
void Reduce(const SDL_Surface& s, const std::array<Weighted, 256>& palette, SDL_Surface& out) {
  std::vector<int> column(static_cast<size_t>(s.w));  // the output column of each source column
  for (int x = 0; x < out.w; ++x) {
    // A block ends where the next begins, so each source column is counted exactly once: 10
    // columns into 4 split at 0, 2, 5, 7 and 10. The product is 64-bit so that it cannot overflow
    // before the division.
    const int x0 = static_cast<int>(static_cast<int64_t>(x) * s.w / out.w);
    const int x1 = static_cast<int>(static_cast<int64_t>(x + 1) * s.w / out.w);
    for (int sx = x0; sx < x1; ++sx) column[static_cast<size_t>(sx)] = x;
  }
  std::vector<uint32_t> width(static_cast<size_t>(out.w), 0);
  for (int sx = 0; sx < s.w; ++sx) ++width[static_cast<size_t>(column[static_cast<size_t>(sx)])];
  std::vector<Weighted> sums(static_cast<size_t>(out.w));
  std::vector<double> inverse(static_cast<size_t>(out.w));
  int inverseRows = 0;  // the block height `inverse` was worked out for
  for (int y = 0; y < out.h; ++y) {
    const int y0 = static_cast<int>(static_cast<int64_t>(y) * s.h / out.h);
    const int y1 = static_cast<int>(static_cast<int64_t>(y + 1) * s.h / out.h);
    // Block heights differ by at most one row, so the reciprocals are reworked only when the
    // height changes; starting from 0 forces it on the first row.
    if (y1 - y0 != inverseRows) {
      inverseRows = y1 - y0;
      for (size_t x = 0; x < inverse.size(); ++x) inverse[x] = 1.0 / (255.0 * width[x] * inverseRows);
    }
    std::fill(sums.begin(), sums.end(), Weighted{});
    for (int sy = y0; sy < y1; ++sy) {
      const auto* row = static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(sy) * s.pitch;
      for (int sx = 0; sx < s.w; ++sx) {
        Weighted& sum = sums[static_cast<size_t>(column[static_cast<size_t>(sx)])];
        Weighted w;
        if constexpr (kPaletted)
          w = palette[row[sx]];
        else
          w = Weigh(reinterpret_cast<const uint32_t*>(row)[sx]);
        sum.r += w.r;
        sum.g += w.g;
        sum.b += w.b;
        sum.a += w.a;
      }
    }
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out.pixels) +
                                            static_cast<ptrdiff_t>(y) * out.pitch);
    for (int x = 0; x < out.w; ++x)
      dst[x] = Average(sums[static_cast<size_t>(x)],
                       width[static_cast<size_t>(x)] * static_cast<uint32_t>(y1 - y0),
                       inverse[static_cast<size_t>(x)]);
  }
}

}  // namespace

SurfacePtr AreaDownscale(SDL_Surface& source, int width, int height) {
  // Enlarging would leave some blocks empty, with a count of zero to divide by.
  if (width <= 0 || height <= 0 || width > source.w || height > source.h) return nullptr;
  // The sums are 32-bit: a block may hold at most 2^32 / 255^2 pixels.
  if (static_cast<int64_t>(source.w / width + 1) * (source.h / height + 1) > 66000) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  std::array<Weighted, 256> palette{};
  const SDL_PixelFormat* f = source.format;
  const bool locked = SDL_MUSTLOCK(&source) && SDL_LockSurface(&source) == 0;
  if (f->BitsPerPixel == 8 && f->palette) {
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(&source, &key) == 0;
    for (int i = 0; i < f->palette->ncolors && i < 256; ++i) {
      const SDL_Color c = f->palette->colors[i];
      // The colour key marks one palette index as transparent, whatever alpha its entry holds.
      const uint32_t alpha = keyed && static_cast<Uint32>(i) == key ? 0 : c.a;
      palette[static_cast<size_t>(i)] = Weigh(alpha << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
    }
    Reduce<true>(source, palette, *out);
  } else if (f->format == SDL_PIXELFORMAT_ARGB8888) {
    Reduce<false>(source, palette, *out);
  } else {
    SurfacePtr argb(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
      out.reset();
    else
      Reduce<false>(*argb, palette, *out);
  }
  // A failed conversion clears `out` instead of returning, so the unlock is still reached.
  if (locked) SDL_UnlockSurface(&source);
  return out;
}

}  // namespace sdlfront
