#pragma once

#include <span>
#include <string_view>

// One shown text: its Chinese form, which is its key, and its English form. A "{}" stands for what
// the code fills in, in the same order in both.
struct TextPair {
  std::string_view zh;
  std::string_view en;
};

// Every text the player reads, one line each (presentation/TextTable.cpp).
std::span<const TextPair> TextTable();
