#include "frontends/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sdlfront {
namespace {

constexpr uint32_t kLow = 0x00FF00FFu;  // the red and blue lanes of a pixel; >> 8 gives alpha and green

// a * w / 256 for each of the four channels (w in 0..256), two lanes at a time.
uint32_t Scale(uint32_t p, uint32_t w) {
  return (((p & kLow) * w >> 8) & kLow) | ((((p >> 8) & kLow) * w) & ~kLow);
}

// A pixel's four channels in the four 16-bit lanes of a word (blue lowest, alpha highest), so that
// one multiplication weighs all four: a channel times a weight of up to 256 fits its lane.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
uint64_t Spread(uint32_t p) {
  const uint64_t q = p;
  return (q | q << 24) & kLanes;
}
uint32_t Gather(uint64_t lanes) {
  return static_cast<uint32_t>(lanes | lanes >> 24);
}
// (a * (256 - f) + b * f) / 256 in each lane: the weights add up to 256, so no lane carries into the
// next, and the sum is rounded down once, so that between two equal channels the result is that
// channel (rounding each product down made an opaque picture's inside 254 of 255 opaque).
uint64_t Mix(uint64_t a, uint64_t b, uint32_t f) {
  return ((a * (256 - f) + b * f) >> 8) & kLanes;
}

// A premultiplied source pixel, transparent outside the picture; a plain rectangle is opaque white.
uint32_t Texel(const TurnedSource& s, int x, int y) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  if (!s.pixels) return 0xFFFFFFFFu;
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels->pixels) +
                                           static_cast<ptrdiff_t>(y) * s.pixels->pitch)[x];
}

}  // namespace

void Premultiply(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      const uint32_t a = row[x] >> 24;
      row[x] = (Scale(row[x], a + (a >> 7)) & 0x00FFFFFFu) | a << 24;
    }
  }
}

bool BlendTurned(const TurnedSource& source, SDL_Color colour, const SDL_FRect& dst, float angle,
                 SDL_FPoint pivot, SDL_Surface& target, const SDL_Rect& clip) {
  const SDL_PixelFormat* f = target.format;
  if (f->BytesPerPixel != 4 || f->Rmask != 0x00FF0000u || f->Gmask != 0x0000FF00u || f->Bmask != 0x000000FFu)
    return false;
  if (source.pixels && (source.pixels->format->format != SDL_PIXELFORMAT_ARGB8888 ||
                        source.width > source.pixels->w || source.height > source.pixels->h))
    return false;
  if (dst.w <= 0 || dst.h <= 0 || source.width <= 0 || source.height <= 0) return true;

  const float turn = angle * 3.14159265358979f / 180.0f, cs = std::cos(turn), sn = std::sin(turn);
  const float px = dst.x + pivot.x, py = dst.y + pivot.y;
  // The output pixels the turned rectangle can touch.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  for (const SDL_FPoint c : {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                             SDL_FPoint{dst.x, dst.y + dst.h}, SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
    const float dx = c.x - px, dy = c.y - py;
    const float x = px + dx * cs - dy * sn, y = py + dx * sn + dy * cs;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  const SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                     static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3};
  const SDL_Rect surface{0, 0, target.w, target.h};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&box, &clip, &area) || !SDL_IntersectRect(&area, &surface, &area)) return true;

  // Output pixel centre -> source position (16.16 fixed point): back through the turn, then the
  // scale; it moves by a constant step along a row.
  const float kx = static_cast<float>(source.width) / dst.w, ky = static_cast<float>(source.height) / dst.h;
  constexpr float kOne = 65536.0f;
  const auto stepX = static_cast<int32_t>(cs * kx * kOne), stepY = static_cast<int32_t>(-sn * ky * kOne);
  const int32_t w = source.width, h = source.height;
  // The tint, as lane weights (0..256): colour times opacity, and opacity.
  const uint32_t ta = colour.a + (colour.a >> 7);
  const uint32_t tr = (colour.r + (colour.r >> 7)) * ta >> 8, tg = (colour.g + (colour.g >> 7)) * ta >> 8,
                 tb = (colour.b + (colour.b >> 7)) * ta >> 8;
  const bool plain = ta == 256 && tr == 256 && tg == 256 && tb == 256;
  const bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) +
                                            static_cast<ptrdiff_t>(y) * target.pitch);
    const float dy = static_cast<float>(y) + 0.5f - py;
    const float firstDx = static_cast<float>(area.x) + 0.5f - px;
    auto sx = static_cast<int32_t>((((firstDx * cs + dy * sn) + pivot.x) * kx - 0.5f) * kOne);
    auto sy = static_cast<int32_t>((((-firstDx * sn + dy * cs) + pivot.y) * ky - 0.5f) * kOne);
    for (int x = area.x; x < area.x + area.w; ++x, sx += stepX, sy += stepY) {
      const int32_t ix = sx >> 16, iy = sy >> 16;  // floor, also below zero
      if (ix < -1 || iy < -1 || ix >= w || iy >= h) continue;
      const uint32_t fx = static_cast<uint32_t>(sx & 0xFFFF) >> 8,
                     fy = static_cast<uint32_t>(sy & 0xFFFF) >> 8;
      uint32_t t00, t10, t01, t11;
      if (source.pixels && ix >= 0 && iy >= 0 && ix + 1 < w && iy + 1 < h) {
        const auto* r0 =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels->pixels) +
                                              static_cast<ptrdiff_t>(iy) * source.pixels->pitch) +
            ix;
        const auto* r1 =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(r0) + source.pixels->pitch);
        t00 = r0[0], t10 = r0[1], t01 = r1[0], t11 = r1[1];
      } else {
        t00 = Texel(source, ix, iy), t10 = Texel(source, ix + 1, iy);
        t01 = Texel(source, ix, iy + 1), t11 = Texel(source, ix + 1, iy + 1);
      }
      // Most of a turned text's box is clear.
      if ((t00 | t10 | t01 | t11) == 0) continue;
      // Bilinear, premultiplied.
      const uint32_t p =
          Gather(Mix(Mix(Spread(t00), Spread(t10), fx), Mix(Spread(t01), Spread(t11), fx), fy));
      if (plain && p >= 0xFF000000u) {
        // Opaque at full strength and no colour: it takes the place of what is under it.
        row[x] = (row[x] & 0xFF000000u) | (p & 0x00FFFFFFu);
        continue;
      }
      const uint32_t a = (p >> 24) * ta >> 8;
      if (a == 0) continue;
      const uint32_t r = ((p >> 16) & 0xFF) * tr >> 8, g = ((p >> 8) & 0xFF) * tg >> 8,
                     b = (p & 0xFF) * tb >> 8;
      const uint32_t d = row[x];
      const uint32_t keep = 256 - (a + (a >> 7));
      const uint32_t under = Scale(d, keep);
      row[x] = (d & 0xFF000000u) | std::min<uint32_t>(255, r + ((under >> 16) & 0xFF)) << 16 |
               std::min<uint32_t>(255, g + ((under >> 8) & 0xFF)) << 8 |
               std::min<uint32_t>(255, b + (under & 0xFF));
    }
  }
  if (locked) SDL_UnlockSurface(&target);
  return true;
}

}  // namespace sdlfront
