#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cards/PokerInfo.h"
#include "cards/Suit.h"

// The hand holds at most this many cards, so a selection never has more.
inline constexpr int kMaxHandCards = 6;

// Card values index a table of this many slots (0..14).
inline constexpr int kValueCount = 15;

// The outcome of judging a selection: the hand type, and for each selected card, in the order given,
// whether it counts for scoring. Entries from `count` onwards are always false.
struct Judgement {
  Suit suit = Suit::None;
  std::array<bool, kMaxHandCards> effective{};
  int count = 0;
};

// A card as a play weighs it: its season, its value and the chips it adds when it counts. Plain
// numbers, so that weighing many selections copies no picture handles.
struct PlayCard {
  int32_t suit = 0;
  int32_t value = 0;
  int32_t chips = 0;

  bool operator==(const PlayCard&) const = default;
};

// Whether a card value can be judged at all: 0..14. Cards with other values are refused when made.
constexpr bool IsJudgeableValue(int32_t value) {
  return value >= 0 && value < kValueCount;
}

// Judges `selected` (the selected cards, in hand order, at most kMaxHandCards) as one hand type and
// marks the cards that count. An empty selection is `Suit::None` with no card counting.
// Pure and allocation-free. Throws std::invalid_argument for more than kMaxHandCards cards or a value
// that is not judgeable; callers never pass those, this only keeps the tables safe.
Judgement JudgeSelection(std::span<const PokerInfo> selected);

// The same judging for plain cards.
Judgement JudgeSelection(std::span<const PlayCard> selected);
