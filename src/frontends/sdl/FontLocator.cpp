/*
 * Turns a list of required characters into a font path and face index with fontconfig's help.
 * FindFont starts the library, has AskFontconfig try the single best match and then the sorted
 * list, and shuts the library down. Covering judges the candidates of both passes, so the first
 * one that holds all the characters wins.
 */
#include "frontends/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace sdlfront {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

const FcChar8* Fc(const char* s) {
  return reinterpret_cast<const FcChar8*>(s);
}

// The charset and the file name still belong to the pattern; FontFile copies the path into its own
// string, so the result outlives both the pattern and FcFini.
std::optional<FontFile> Covering(FcPattern* font, const std::vector<char32_t>& required) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return std::nullopt;
  // With an empty list any font that has a charset and a file name passes.
  for (char32_t c : required)
    if (!FcCharSetHasChar(chars, static_cast<FcChar32>(c))) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  int index = 0;
  // A pattern without an index means the file's first face.
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

const std::vector<char32_t>& GameCharacters() {
  // 最 高 分 春 夏 秋 冬 ：
  static const std::vector<char32_t> chars{0x6700, 0x9AD8, 0x5206, 0x6625, 0x590F, 0x79CB, 0x51AC, 0xFF1A};
  return chars;
}

namespace {

std::optional<FontFile> AskFontconfig(const std::vector<char32_t>& required) {
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_LANG, Fc("zh-cn"));
  FcPatternAddString(pattern.get(), FC_STYLE, Fc("Regular"));
  // Matching and sorting expect a pattern that has been through both substitutions, so these come
  // first.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  if (PatternPtr best{FcFontMatch(nullptr, pattern.get(), &result)})
    if (auto found = Covering(best.get(), required)) return found;

  // The best match lacks a character: walk every installed font in order of preference.
  FontSetPtr sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i)
    if (auto found = Covering(sorted->fonts[i], required)) return found;
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FindFont(const std::vector<char32_t>& required) {
  if (!FcInit()) return std::nullopt;
  auto found = AskFontconfig(required);
  FcFini();  // every pattern is gone: nothing refers to its state any more
  return found;
}

}  // namespace sdlfront
