#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "cards/Suit.h"
#include "play/HandEvaluation.h"

// The hand-type table as numbers, read once so that scoring a play costs no map lookups.
struct ScoreTable {
  std::array<int32_t, kSuitCount> chips{};
  std::array<int32_t, kSuitCount> mult{};

  // The game's current table (its chips and multipliers by hand type); a type it lacks scores 0.
  static ScoreTable FromGame();
  int32_t Chips(Suit s) const { return chips[static_cast<size_t>(s)]; }
  int32_t Mult(Suit s) const { return mult[static_cast<size_t>(s)]; }
};

// A selection of hand cards and what playing it scores.
struct Play {
  uint32_t mask = 0;  // bit i: hand card i is selected
  Suit suit = Suit::None;
  int32_t points = 0;
  int cards = 0;

  bool Has(size_t card) const { return (mask >> card) & 1u; }
};

// How many cards a mask of up to seven cards selects, by table: it is asked for every selection
// weighed, and without a popcount instruction std::popcount is a library call.
inline constexpr std::array<uint8_t, 128> kCardsInMask = [] {
  std::array<uint8_t, 128> t{};
  for (size_t m = 0; m < t.size(); ++m) t[m] = static_cast<uint8_t>(std::popcount(m));
  return t;
}();

inline int CardsIn(uint32_t mask) {
  return kCardsInMask[mask & 127u];
}

// What playing exactly the hand cards in `mask` scores: the type's chips plus those of the cards that
// count, times the type's multiplier. A mask of more than kMaxHandCards cards plays its first ones.
Play ScorePlay(std::span<const PlayCard> hand, uint32_t mask, const ScoreTable& table);

// Calls `visit(const Play&)` for every play of the hand (every selection of one to `most` of its first
// kMaxHandCards cards), in the order of their masks.
template <typename Visit>
void ForEachPlay(std::span<const PlayCard> hand, const ScoreTable& table, int most, Visit&& visit) {
  const size_t n = hand.size() < kMaxHandCards ? hand.size() : kMaxHandCards;
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    if (CardsIn(mask) > most) continue;
    visit(ScorePlay(hand, mask, table));
  }
}
