#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace artgen {

// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

// 0xRRGGBB with an alpha in 0..1.
Rgba Hex(std::uint32_t rgb, float alpha = 1.0f);
Rgba Mix(Rgba from, Rgba to, float t);
Rgba WithAlpha(Rgba c, float alpha);

// A float RGBA picture. Everything is drawn here first and only quantised once when saved,
// so layered translucent shapes do not band.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  const Rgba& At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgba c) { pixels_[Index(x, y)] = c; }
  void Fill(Rgba c);
  // Composites `c` over the pixel, weighted by `coverage` (0..1).
  void Blend(int x, int y, Rgba c, float coverage);

  enum class PngKind {
    kRgba,
    // Opaque, at most 256 colours: an 8-bit palette keeps big backgrounds small.
    kIndexed,
  };
  // Writes a PNG through SDL_image.
  bool SavePng(const std::filesystem::path& file, PngKind kind = PngKind::kRgba) const;

 private:
  SDL_Surface* RgbaSurface() const;
  SDL_Surface* IndexedSurface() const;
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace artgen
