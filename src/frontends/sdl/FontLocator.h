#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sdlfront {

// A font file on disk; `index` picks the face inside a collection (.ttc).
struct FontFile {
  std::string path;
  int index = 0;
};

// The characters a font must have for the game's texts: a few common Chinese ones, the season
// characters and the full-width colon of the labels.
const std::vector<char32_t>& GameCharacters();

// Asks fontconfig for a font that covers every character of `required`, best Chinese match
// first. A match alone proves nothing (fontconfig always answers with some font), so coverage
// is checked on each candidate. Nothing when no installed font covers them all.
// Fontconfig's state (a megabyte) is let go once the answer is known.
std::optional<FontFile> FindFont(const std::vector<char32_t>& required);

// FindFont's answer as kept in `cache`, a small text file, when that names a font file that has
// not changed since (the same size and time) and was found for the same characters; otherwise
// FindFont's answer, written to `cache` for the next start when there is one. Asking fontconfig
// costs a start-up 8 ms of reading its configuration; reading the file costs nothing.
// `fromCache`, when given, tells which it was.
std::optional<FontFile> FindFontCached(const std::vector<char32_t>& required,
                                       const std::filesystem::path& cache, bool* fromCache = nullptr);

}  // namespace sdlfront
