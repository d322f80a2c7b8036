#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The hand types. The values index the hand-type tables and the lines of the "suit" resource;
// nothing compares hand types by their value.
enum class Suit : int32_t {
  Five = 0,
  SF = 1,
  Four = 2,
  FullHouse = 3,
  Flush = 4,
  Straight = 5,
  Three = 6,
  TwoPair = 7,
  Pair = 8,
  HighCard = 9,
  None = 10,
};

inline constexpr int kSuitCount = 11;

// The code names, as the automation protocol and the tree dump show them.
inline constexpr std::array<std::string_view, kSuitCount> kSuitNames = {
    "Five", "SF", "Four", "FullHouse", "Flush", "Straight", "Three", "TwoPair", "Pair", "HighCard", "None"};

inline std::string_view SuitName(Suit s) {
  const auto i = static_cast<int32_t>(s);
  return i >= 0 && i < kSuitCount ? kSuitNames[static_cast<size_t>(i)] : std::string_view{"?"};
}
