/*
 * Finds an installed font file whose face holds a required set of characters and remembers the
 * answer in a small text file. FindFontCached tries ReadCache first; on a miss FindFont starts
 * fontconfig, lets AskFontconfig search and shuts it down again. A cache counts only if CacheText,
 * given the current characters and the font file's current stamp, would write exactly the same
 * text. Results are plain copies, so they outlive fontconfig's objects.
 */
#include "frontends/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "frontends/sdl/FileStamp.h"
#include "platform/util/Files.h"

namespace sdlfront {
namespace {

// Owners of this kind must be gone before FcFini runs; keeping them local to AskFontconfig ensures
// it.
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
// Destroying a set also destroys the patterns in it, so a pattern taken from the set must not get
// an owner of its own.
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

const FcChar8* Fc(const char* s) {
  return reinterpret_cast<const FcChar8*>(s);
}

// Accepts a font only if it has every required character and names a file. The character set and
// the file name belong to the pattern and are not freed here; the path is copied into the result
// before the pattern goes.
std::optional<FontFile> Covering(FcPattern* font, const std::vector<char32_t>& required) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return std::nullopt;
  for (char32_t c : required)
    if (!FcCharSetHasChar(chars, static_cast<FcChar32>(c))) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  int index = 0;
  // A pattern without an index means the first face, so this is no reason to reject the font.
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
  // Both substitutions have to come before matching: they fill in the configuration's rules and
  // the defaults that the match compares.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  if (PatternPtr best{FcFontMatch(nullptr, pattern.get(), &result)})
    if (auto found = Covering(best.get(), required)) return found;

  // The best match lacks a character: walk every installed font in order of preference.
  FontSetPtr sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  // The sort was asked not to trim, so fonts that add no characters beyond earlier ones are still
  // in the list and get their turn.
  for (int i = 0; i < sorted->nfont; ++i)
    if (auto found = Covering(sorted->fonts[i], required)) return found;
  return std::nullopt;
}

// Writes each character in hex after a space: 0x6700 and 0x9AD8 give " 6700 9ad8". Order counts,
// so the same characters in another order miss the cache.
std::string Characters(const std::vector<char32_t>& required) {
  std::ostringstream out;
  out << std::hex;
  for (char32_t c : required) out << ' ' << static_cast<uint32_t>(c);
  return out.str();
}

// A file with another first line is ignored, so changing this text discards the caches already
// written.
constexpr std::string_view kCacheHeader = "siji font cache 1";

// Serves both the writer and the check in ReadCache, so a change of layout here must be matched by
// the field names read there.
std::string CacheText(const std::vector<char32_t>& required, const FontFile& font, const FileStamp& stamp) {
  std::ostringstream out;
  out << kCacheHeader << "\nchars" << Characters(required) << "\nfile " << font.path << "\nindex "
      << font.index << "\nsize " << stamp.size << "\ntime " << stamp.time << '\n';
  return out.str();
}

std::optional<FontFile> ReadCache(const std::vector<char32_t>& required, const std::filesystem::path& cache) {
  const auto text = platform::Files::ReadAllText(cache);
  if (!text) return std::nullopt;
  std::map<std::string, std::string, std::less<>> fields;
  std::istringstream lines(*text);
  std::string line;
  if (!std::getline(lines, line) || line != kCacheHeader) return std::nullopt;
  while (std::getline(lines, line)) {
    const size_t space = line.find(' ');
    // Split at the first space only, so a path with spaces stays whole: "file /a b.ttf" gives
    // "file" and "/a b.ttf".
    if (space != std::string::npos) fields[line.substr(0, space)] = line.substr(space + 1);
  }
  // The split took away the space that Characters puts first, so it is added back before
  // comparing.
  if (!fields.count("file") || !fields.count("index") || " " + fields["chars"] != Characters(required))
    return std::nullopt;
  FontFile font{fields["file"], 0};
  const auto stamp = StampOf(font.path);
  if (!stamp) return std::nullopt;
  try {
    // stoi would read "2x" as 2; the comparison of the whole text below then fails, because the
    // rebuilt line says "2".
    font.index = std::stoi(fields["index"]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Compared as written, so nothing is lost to parsing.
  if (CacheText(required, font, *stamp) != *text) return std::nullopt;
  return font;
}

}  // namespace

std::optional<FontFile> FindFont(const std::vector<char32_t>& required) {
  if (!FcInit()) return std::nullopt;
  auto found = AskFontconfig(required);
  FcFini();  // every pattern is gone: nothing refers to its state any more
  return found;
}

std::optional<FontFile> FindFontCached(const std::vector<char32_t>& required,
                                       const std::filesystem::path& cache, bool* fromCache) {
  if (fromCache) *fromCache = false;
  if (auto kept = ReadCache(required, cache)) {
    if (fromCache) *fromCache = true;
    return kept;
  }
  auto found = FindFont(required);
  // A failed search is not kept, so the next start asks again and can find a font installed
  // meanwhile. A font whose file cannot be stamped is still returned, only not cached.
  if (found)
    if (const auto stamp = StampOf(found->path))
      platform::Files::WriteAllText(cache, CacheText(required, *found, *stamp));  // the next start reads it
  return found;
}

}  // namespace sdlfront
