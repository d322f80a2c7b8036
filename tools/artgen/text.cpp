/*
 * Finds a font file that covers the needed characters, then draws centred text with it. The finder
 * walks fontconfig's ranked list and returns the first face that passes the coverage check. The
 * painter opens that face once per size, lets SDL_ttf render the text in white, and uses only the
 * resulting alpha to blend the caller's colour onto the canvas. SDL_ttf must be initialised before
 * drawing, and the painter destroyed before it is shut down, since the painter closes its fonts.
 */
#include "text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iostream>

namespace artgen {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

bool Covers(FcPattern* font, const std::u32string& needed) {
  // The character set still belongs to the font pattern, so it is not freed here. An empty
  // `needed` accepts any font that has a character set.
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  return std::all_of(needed.begin(), needed.end(),
                     [chars](char32_t c) { return FcCharSetHasChar(chars, static_cast<FcChar32>(c)) != 0; });
}

}  // namespace

std::optional<FontFile> FindChineseFont(const std::u32string& needed) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // Family and language only influence the ranking, so each candidate is still checked below.
  // FcFalse keeps the full list instead of trimming fonts that add no new characters.
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  std::optional<FontFile> found;
  if (fonts) {
    for (int i = 0; i < fonts->nfont && !found; ++i) {
      FcPattern* font = fonts->fonts[i];
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      // `file` points into the pattern; FontFile copies the path, so the result survives the font
      // set.
      if (Covers(font, needed)) found = FontFile{reinterpret_cast<const char*>(file), index};
    }
  }
  FcConfigDestroy(config);
  return found;
}

TTF_Font* TextPainter::Font(int size) {
  auto it = fonts_.find(size);
  if (it == fonts_.end()) {
    // A failed open is not cached, so the next request for this size tries again.
    TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), size, file_.index);
    if (font == nullptr) {
      std::cerr << file_.path << ": " << TTF_GetError() << '\n';
      return nullptr;
    }
    it = fonts_.emplace(size, std::unique_ptr<TTF_Font, FontDeleter>(font)).first;
  }
  return it->second.get();
}

bool TextPainter::DrawCentred(Canvas& canvas, const std::string& utf8, Vec2 centre, Rgba colour,
                              const TextStyle& style) {
  TTF_Font* font = Font(style.size);
  if (font == nullptr) return false;
  // Fonts are shared by every call of the same size and remember their settings, so style and
  // outline are set each time.
  TTF_SetFontStyle(font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font, style.outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  const SDL_Color white{255, 255, 255, 255};
  std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(TTF_RenderUTF8_Blended(font, utf8.c_str(), white));
  // Resetting before the null check clears the outline on the failure path too.
  TTF_SetFontOutline(font, 0);
  if (!rendered) {
    std::cerr << "text: " << TTF_GetError() << '\n';
    return false;
  }
  // RGBA32 fixes the byte order as R, G, B, A on any machine, which is why alphaAt reads byte 3.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> glyphs(
      SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!glyphs) return false;

  const int w = glyphs->w;
  const int h = glyphs->h;
  const auto* bytes = static_cast<const std::uint8_t*>(glyphs->pixels);
  auto alphaAt = [&](int x, int y) {
    // Mirroring both axes is a half turn. Doing it in the lookup means the ink bounds below
    // already describe the turned text.
    if (style.upsideDown) {
      x = w - 1 - x;
      y = h - 1 - y;
    }
    return bytes[static_cast<std::ptrdiff_t>(y) * glyphs->pitch + static_cast<std::ptrdiff_t>(x) * 4 + 3];
  };

  int inkX0 = w, inkY0 = h, inkX1 = -1, inkY1 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      inkX0 = std::min(inkX0, x);
      inkY0 = std::min(inkY0, y);
      inkX1 = std::max(inkX1, x);
      inkY1 = std::max(inkY1, y);
    }
  }
  if (inkX1 < 0) return true;  // only blanks

  // The bounds are inclusive, hence the + 1: ink in columns 3 to 6 has its centre at 5. Rounding
  // the offset to whole pixels keeps the glyphs' rendered edges unblurred.
  const float inkCx = static_cast<float>(inkX0 + inkX1 + 1) * 0.5f;
  const float inkCy = static_cast<float>(inkY0 + inkY1 + 1) * 0.5f;
  const int offsetX = static_cast<int>(std::lround(centre.x - inkCx));
  const int offsetY = static_cast<int>(std::lround(centre.y - inkCy));
  for (int y = inkY0; y <= inkY1; ++y) {
    for (int x = inkX0; x <= inkX1; ++x) {
      const std::uint8_t a = alphaAt(x, y);
      if (a != 0) canvas.Blend(x + offsetX, y + offsetY, colour, static_cast<float>(a) / 255.0f);
    }
  }
  return true;
}

}  // namespace artgen
