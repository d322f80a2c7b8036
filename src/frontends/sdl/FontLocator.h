#pragma once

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

}  // namespace sdlfront
