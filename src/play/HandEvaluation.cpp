#include "play/HandEvaluation.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

using Flags = std::array<bool, kMaxHandCards>;

// set[v] = how many selected cards carry value v.
using ValueCounts = std::array<int32_t, kValueCount>;

// Entry k = how many values occur exactly k times. One entry wider than the hand, so that six cards of
// one value still fit; no rule looks at entries 5 or 6 outside the five-card case.
using CountHistogram = std::array<int32_t, kMaxHandCards + 1>;

constexpr size_t kFiveCards = 5;
constexpr int kRunLength = 4;  // a straight here is four values in a row, not five

size_t Index(int32_t n) {
  return static_cast<size_t>(n);
}

template <typename Card>
void AllEffective(std::span<const Card> pokers, Flags& effective) {
  for (size_t i = 0; i < pokers.size(); ++i) effective[i] = true;
}

// Same season throughout; an empty list trivially is.
template <typename Card>
bool IsFull(std::span<const Card> pokers, Flags& effective) {
  if (!pokers.empty()) {
    const int32_t season = pokers.front().suit;
    for (const Card& card : pokers) {
      if (card.suit != season) return false;
    }
  }
  AllEffective(pokers, effective);
  return true;
}

// Four present values in a row. Only presence matters, and 14 does not wrap round to 0.
template <typename Card>
bool IsStraight(std::span<const Card> pokers, const ValueCounts& set, Flags& effective) {
  int run = 0;
  for (const int32_t count : set) {
    run = count > 0 ? run + 1 : 0;
    if (run == kRunLength) {
      AllEffective(pokers, effective);
      return true;
    }
  }
  return false;
}

// Each qualifying value overwrites the flags of the previous one, so the highest group wins.
template <typename Card>
void SameKindEffective(int32_t times, const ValueCounts& set, std::span<const Card> pokers,
                       Flags& effective) {
  for (int32_t v = 0; v < kValueCount; ++v) {
    if (set[Index(v)] != times) continue;
    for (size_t i = 0; i < pokers.size(); ++i) effective[i] = pokers[i].value == v;
  }
}

// Only the highest single is left out; with no single (-1) every card counts.
template <typename Card>
void TwoPairEffective(std::span<const Card> pokers, const ValueCounts& set, Flags& effective) {
  int32_t highestSingle = -1;
  for (int32_t v = 0; v < kValueCount; ++v) {
    if (set[Index(v)] == 1) highestSingle = v;
  }
  for (size_t i = 0; i < pokers.size(); ++i) effective[i] = pokers[i].value != highestSingle;
}

// The first card of the highest value, in hand order.
template <typename Card>
void HighCardEffective(std::span<const Card> pokers, Flags& effective) {
  size_t best = 0;
  for (size_t i = 1; i < pokers.size(); ++i) {
    if (pokers[i].value > pokers[best].value) best = i;
  }
  for (size_t i = 0; i < pokers.size(); ++i) effective[i] = i == best;
}

// Rules in the order they are tried; the first that holds wins. `selected` is not empty.
template <typename Card>
Suit Judge(std::span<const Card> selected, Flags& effective) {
  ValueCounts set{};
  for (const Card& card : selected) ++set[Index(card.value)];

  CountHistogram histogram{};
  for (const int32_t count : set) ++histogram[Index(count)];

  // The five-card hand types exist only for exactly five cards.
  if (selected.size() == kFiveCards) {
    if (histogram[5] >= 1) {
      AllEffective(selected, effective);
      return Suit::Five;
    }
    // Both are evaluated on purpose: each marks all five cards when it holds.
    const bool sameSeason = IsFull(selected, effective);
    const bool inARow = IsStraight(selected, set, effective);
    if (sameSeason && inARow) return Suit::SF;
    if (histogram[3] >= 1 && histogram[2] >= 1) {
      AllEffective(selected, effective);
      return Suit::FullHouse;
    }
    if (sameSeason) return Suit::Flush;
    if (inARow) return Suit::Straight;
  }

  if (histogram[4] >= 1) {
    SameKindEffective(4, set, selected, effective);
    return Suit::Four;
  }
  if (histogram[3] >= 1) {
    SameKindEffective(3, set, selected, effective);
    return Suit::Three;
  }
  if (histogram[2] == 2) {
    TwoPairEffective(selected, set, effective);
    return Suit::TwoPair;
  }
  if (histogram[2] >= 1) {
    SameKindEffective(2, set, selected, effective);
    return Suit::Pair;
  }
  HighCardEffective(selected, effective);
  return Suit::HighCard;
}

// Shared by both kinds of card: only the season and the value are read.
template <typename Card>
Judgement JudgeCards(std::span<const Card> selected) {
  if (selected.size() > Index(kMaxHandCards)) {
    throw std::invalid_argument("选中的牌超过" + std::to_string(kMaxHandCards) +
                                "张: " + std::to_string(selected.size()));
  }
  for (const Card& card : selected) {
    if (!IsJudgeableValue(card.value)) {
      throw std::invalid_argument("牌值超出范围(0..14): " + std::to_string(card.value));
    }
  }

  Judgement result;
  result.count = static_cast<int>(selected.size());
  if (!selected.empty()) result.suit = Judge(selected, result.effective);
  return result;
}

}  // namespace

Judgement JudgeSelection(std::span<const PokerInfo> selected) {
  return JudgeCards(selected);
}

Judgement JudgeSelection(std::span<const PlayCard> selected) {
  return JudgeCards(selected);
}
