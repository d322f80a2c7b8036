#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Suit.h"
#include "play/UIPanel.h"

// True when `text` holds a Chinese character or Chinese punctuation (the CJK blocks, and the
// full-width forms such as "：" and "！"). UTF-8 is decoded by hand so a broken byte counts too.
inline bool HasChinese(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    uint32_t code = lead;
    size_t length = 1;
    if (lead >= 0xF0) {
      code = lead & 0x07u, length = 4;
    } else if (lead >= 0xE0) {
      code = lead & 0x0Fu, length = 3;
    } else if (lead >= 0xC0) {
      code = lead & 0x1Fu, length = 2;
    } else if (lead >= 0x80) {
      return true;  // not text at all
    }
    if (i + length > text.size()) return true;
    for (size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    if ((code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
        (code >= 0xFF00 && code <= 0xFFEF))
      return true;
    i += length;
  }
  return false;
}

// An English hand-type name: English words, a space, then the type's Chinese name ("Pair 兄弟").
inline bool IsEnglishHandTypeName(std::string_view text) {
  for (int32_t s = 0; s < static_cast<int32_t>(Suit::None); ++s) {
    const std::string tail = " " + std::string(UIPanel::SuitDisplayName(static_cast<Suit>(s)));
    if (text.size() > tail.size() && text.ends_with(tail) &&
        !HasChinese(text.substr(0, text.size() - tail.size())))
      return true;
  }
  return false;
}

// True when `text` holds Chinese beyond the hand-type names shown in English, each after its
// English words ("Best hand: Pair 兄弟, 40 points" holds none).
inline bool HasChineseBesideHandTypeNames(std::string text) {
  std::vector<std::string> names;
  for (int32_t s = 0; s < static_cast<int32_t>(Suit::None); ++s)
    names.emplace_back(UIPanel::SuitDisplayName(static_cast<Suit>(s)));
  // The longest first: one name can hold another ("三兄弟带两姐妹" holds "兄弟").
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::string& name : names) {
    const std::string tail = " " + name;
    for (size_t at = text.find(tail); at != std::string::npos; at = text.find(tail, at)) {
      if (at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1])))
        text.erase(at, tail.size());
      else
        at += tail.size();
    }
  }
  return HasChinese(text);
}
