/*
 * Keeps a picture as float colours and writes it out as an 8-bit PNG. Blend composites one pixel
 * at a time; SavePng then has one of two builders make an SDL surface, saves it and frees it. Both
 * builders quantise through ToByte and return null with SDL's error text set when they fail, which
 * SavePng prints.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>

namespace artgen {

namespace {

// Clamping comes before scaling, so a value outside 0..1 can't wrap in the cast. Rounding is to
// the nearest step: 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

// Hex(0xfffdf6) gives r = 255/255 = 1, g = 253/255 ≈ 0.992 and b = 246/255 ≈ 0.965. Bits above the
// lowest 24 are ignored.
Rgba Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// t is not clamped: 0 gives `from`, 1 gives `to`, and values outside that range extrapolate.
Rgba Mix(Rgba from, Rgba to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Rgba WithAlpha(Rgba c, float alpha) {
  c.a = alpha;
  return c;
}

// Pixels start fully transparent, so what is never drawn on is saved with alpha 0.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba{0, 0, 0, 0}) {}

void Canvas::Fill(Rgba c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
}

// Source-over for straight alpha. White at coverage 0.5 over opaque black: sa = 0.5, da = 0.5, oa
// = 1, so the result is an opaque 0.5 grey. Over a transparent pixel da is 0, so the result is
// pure white with alpha 0.5 and the hidden colour doesn't bleed in.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  // Shapes may hang over the edge; what falls outside is dropped.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  // This also keeps oa above zero for the divisions below.
  if (sa <= 0.0f) return;
  Rgba& d = pixels_[Index(x, y)];
  const float da = d.a * (1.0f - sa);
  const float oa = sa + da;
  d.r = (c.r * sa + d.r * da) / oa;
  d.g = (c.g * sa + d.g * da) / oa;
  d.b = (c.b * sa + d.b * da) / oa;
  d.a = oa;
}

// The folder must already exist, as SDL_image doesn't create it.
bool Canvas::SavePng(const std::filesystem::path& file, PngKind kind) const {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(kind == PngKind::kIndexed ? IndexedSurface()
                                                                                 : RgbaSurface());
  if (!surface) {
    std::cerr << file.string() << ": " << SDL_GetError() << '\n';
    return false;
  }
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    std::cerr << file.string() << ": " << IMG_GetError() << '\n';
    return false;
  }
  return true;
}

SDL_Surface* Canvas::RgbaSurface() const {
  // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which the writes to
  // out[0] to out[3] rely on. The caller owns the surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height_; ++y) {
    // Rows are stepped by pitch, which may be larger than the width in bytes.
    std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = At(x, y);
      std::uint8_t* out = row + static_cast<std::ptrdiff_t>(x) * 4;
      // Fully transparent pixels get black so their leftover colour does not cost bytes.
      const bool empty = ToByte(p.a) == 0;
      out[0] = empty ? 0 : ToByte(p.r);
      out[1] = empty ? 0 : ToByte(p.g);
      out[2] = empty ? 0 : ToByte(p.b);
      out[3] = ToByte(p.a);
    }
  }
  return surface;
}

// Works in two passes: the first collects the distinct colours, the second looks up each pixel's
// index. Colours that round to the same bytes share an entry. Alpha is dropped, so a translucent
// pixel comes out opaque.
SDL_Surface* Canvas::IndexedSurface() const {
  auto key = [](const Rgba& p) {
    return static_cast<std::uint32_t>(ToByte(p.r)) << 16 | static_cast<std::uint32_t>(ToByte(p.g)) << 8 |
           static_cast<std::uint32_t>(ToByte(p.b));
  };
  // A sorted palette, so the same picture always gets the same file.
  std::map<std::uint32_t, std::uint8_t> palette;
  for (const Rgba& p : pixels_) palette.emplace(key(p), 0);
  // Checked before numbering, so the indexes below fit a byte, 0 to 255.
  if (palette.size() > 256) {
    SDL_SetError("%zu colours do not fit a palette", palette.size());
    return nullptr;
  }
  std::vector<SDL_Color> colours;
  // The map runs in ascending colour order: with just 0x0000ff and 0xff0000 present, they get
  // indexes 0 and 1.
  for (auto& [rgb, index] : palette) {
    index = static_cast<std::uint8_t>(colours.size());
    colours.push_back({static_cast<Uint8>(rgb >> 16), static_cast<Uint8>((rgb >> 8) & 0xFF),
                       static_cast<Uint8>(rgb & 0xFF), 255});
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 8, SDL_PIXELFORMAT_INDEX8);
  if (surface == nullptr) return nullptr;
  SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width_; ++x) row[x] = palette.at(key(At(x, y)));
  }
  return surface;
}

}  // namespace artgen
