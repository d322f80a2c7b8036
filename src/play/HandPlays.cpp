#include "play/HandPlays.h"

#include <array>
#include <bit>

#include "cards/DataManager.h"

ScoreTable ScoreTable::FromGame() {
  ScoreTable t;
  const auto& data = DataManager::Instance();
  for (int k = 0; k < kSuitCount; ++k) {
    const auto s = static_cast<Suit>(k);
    const auto chips = data.Chips.find(s);
    const auto mult = data.Mult.find(s);
    t.chips[static_cast<size_t>(k)] = chips == data.Chips.end() ? 0 : chips->second;
    t.mult[static_cast<size_t>(k)] = mult == data.Mult.end() ? 0 : mult->second;
  }
  return t;
}

namespace {

Play JudgedWhole(std::span<const PlayCard> hand, uint32_t mask, const ScoreTable& table) {
  std::array<PlayCard, kMaxHandCards> selected;
  size_t n = 0;
  for (size_t i = 0; i < hand.size() && n < selected.size(); ++i)
    if (mask & (1u << i)) selected[n++] = hand[i];
  const Judgement j = JudgeSelection(std::span<const PlayCard>(selected.data(), n));
  int32_t total = table.Chips(j.suit);
  for (size_t k = 0; k < n; ++k)
    if (j.effective[k]) total += selected[k].chips;
  return {mask, j.suit, total * table.Mult(j.suit), static_cast<int>(n)};
}

}  // namespace

Play ScorePlay(std::span<const PlayCard> hand, uint32_t mask, const ScoreTable& table) {
  // JudgeSelection's rules, applied to the values held as bits: the bot weighs tens of selections at
  // every look at the shop, and this is several times cheaper than laying the cards out to be judged.
  // A test holds the two to the same answer for every selection.
  std::array<int32_t, kMaxHandCards> value{};
  std::array<int32_t, kMaxHandCards> chips{};
  // atLeast[k]: bit v set when value v is held k times or more. Kept in registers, not counted in
  // memory: each count would wait on the one before it.
  std::array<uint32_t, kMaxHandCards + 1> atLeast{};
  bool oneSeason = true;
  size_t n = 0;
  int32_t season = 0;
  // Only the selected cards are visited: which they are is different at every call, and a test of
  // every card's bit is a branch that guesses wrong half of the time.
  const uint32_t inHand = hand.size() < 32 ? (1u << hand.size()) - 1 : ~0u;
  for (uint32_t bits = mask & inHand; bits && n < value.size(); bits &= bits - 1) {
    const PlayCard& card = hand[static_cast<size_t>(std::countr_zero(bits))];
    // The game refuses such a card; its own judgement says how.
    if (!IsJudgeableValue(card.value)) return JudgedWhole(hand, mask, table);
    if (n == 0) season = card.suit;
    oneSeason = oneSeason && card.suit == season;
    value[n] = card.value;
    chips[n] = card.chips;
    const uint32_t bit = 1u << static_cast<unsigned>(card.value);
    for (size_t k = kMaxHandCards; k > 1; --k) atLeast[k] |= atLeast[k - 1] & bit;
    atLeast[1] |= bit;
    ++n;
  }
  Play p{mask, Suit::None, 0, static_cast<int>(n)};
  if (n == 0) {
    p.points = table.Chips(Suit::None) * table.Mult(Suit::None);
    return p;
  }
  // The values held exactly k times, and the highest of them (-1 when none).
  const auto exactly = [&](size_t k) { return atLeast[k] & ~atLeast[k + 1]; };
  const auto highest = [](uint32_t values) { return static_cast<int32_t>(std::bit_width(values)) - 1; };
  const uint32_t present = atLeast[1];
  const uint32_t pairs = exactly(2);
  const uint32_t morePairs = pairs & (pairs - 1);  // the pairs but the lowest
  // Which cards count: all, those of one value, all but one value's (-1: none left out), or the first
  // of the highest value.
  enum class Counting { All, Value, AllBut, Highest } counting = Counting::All;
  int32_t which = -1;
  const bool fiveCards = n == 5;
  const bool inARow = (present & (present >> 1) & (present >> 2) & (present >> 3)) != 0;
  if (fiveCards && exactly(5)) {
    p.suit = Suit::Five;
  } else if (fiveCards && oneSeason && inARow) {
    p.suit = Suit::SF;
  } else if (fiveCards && exactly(3) && pairs) {
    p.suit = Suit::FullHouse;
  } else if (fiveCards && oneSeason) {
    p.suit = Suit::Flush;
  } else if (fiveCards && inARow) {
    p.suit = Suit::Straight;
  } else if (exactly(4)) {
    p.suit = Suit::Four;
    counting = Counting::Value;
    which = highest(exactly(4));
  } else if (exactly(3)) {
    p.suit = Suit::Three;
    counting = Counting::Value;
    which = highest(exactly(3));
  } else if (morePairs && !(morePairs & (morePairs - 1))) {  // exactly two pairs
    p.suit = Suit::TwoPair;
    counting = Counting::AllBut;
    which = highest(exactly(1));
  } else if (pairs) {
    p.suit = Suit::Pair;
    counting = Counting::Value;
    which = highest(pairs);
  } else {
    p.suit = Suit::HighCard;
    counting = Counting::Highest;
  }
  int32_t total = table.Chips(p.suit);
  switch (counting) {
    case Counting::All:
      for (size_t k = 0; k < n; ++k) total += chips[k];
      break;
    case Counting::Value:
      for (size_t k = 0; k < n; ++k)
        if (value[k] == which) total += chips[k];
      break;
    case Counting::AllBut:
      for (size_t k = 0; k < n; ++k)
        if (value[k] != which) total += chips[k];
      break;
    case Counting::Highest: {
      size_t best = 0;
      for (size_t k = 1; k < n; ++k)
        if (value[k] > value[best]) best = k;
      total += chips[best];
      break;
    }
  }
  p.points = total * table.Mult(p.suit);
  return p;
}
