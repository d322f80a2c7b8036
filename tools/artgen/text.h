#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "canvas.h"
#include "shapes.h"

namespace artgen {

struct FontFile {
  std::string path;
  int index = 0;
};

// Asks fontconfig for a Chinese (zh-cn) font that really has every code point of `needed`;
// fontconfig always answers with some font, even one that would draw boxes.
std::optional<FontFile> FindChineseFont(const std::u32string& needed);

struct TextStyle {
  int size = 24;
  bool bold = false;
  int outline = 0;  // pixels of halo drawn around the glyphs, 0 for none
  bool upsideDown = false;
};

// Draws UTF-8 text from one font file at any size; each size is opened once.
class TextPainter {
 public:
  explicit TextPainter(FontFile file) : file_(std::move(file)) {}

  // Centres the inked part of `utf8` on `centre`, so glyphs sit visually in the middle
  // whatever their ascent and descent.
  bool DrawCentred(Canvas& canvas, const std::string& utf8, Vec2 centre, Rgba colour, const TextStyle& style);

 private:
  struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  TTF_Font* Font(int size);

  FontFile file_;
  std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
};

}  // namespace artgen
