#include "sim/HandChoice.h"

#include <algorithm>
#include <bit>

namespace sim {

namespace {

constexpr int kMostPlayed = 5;  // the five-card hand types are the largest that score

// For each card, the cards of its value, itself among them.
using Alike = std::array<uint32_t, kMaxHandCards + 1>;
Alike OfEachValue(std::span<const HandCard> cards) {
  Alike alike{};
  for (size_t i = 0; i < cards.size(); ++i)
    for (size_t j = 0; j < cards.size(); ++j)
      if (cards[i].value == cards[j].value) alike[i] |= 1u << j;
  return alike;
}

// Whether every card of `selection`, of fewer than five cards, would count: it is one value, or two
// pairs. In any other such selection some card does not count, and it scores what the cards that do
// count score alone: a selection weighed by itself, which leaves out every card this one does.
bool EveryCardCounts(const Alike& alike, uint32_t selection) {
  const uint32_t others = selection & ~alike[static_cast<size_t>(std::countr_zero(selection))];
  if (others == 0) return true;
  return CardsIn(selection) == 4 && CardsIn(others) == 2 &&
         (others & ~alike[static_cast<size_t>(std::countr_zero(others))]) == 0;
}

bool Judgeable(std::span<const HandCard> cards) {
  return std::all_of(cards.begin(), cards.end(), [](const HandCard& c) { return IsJudgeableValue(c.value); });
}

}  // namespace

Choice BestChoice(std::span<const HandCard> hand, const ScoreTable& table) {
  Choice best;
  ForEachPlay(hand, table, kMostPlayed, [&](const Choice& c) {
    if (c.points > best.points || (c.points == best.points && best.cards > 0 && c.cards < best.cards) ||
        best.cards == 0)
      best = c;
  });
  return best;
}

PurchaseChoices::PurchaseChoices(std::span<const HandCard> hand, const ScoreTable& table)
    : size_(std::min(hand.size(), size_t{kMaxHandCards})), table_(&table) {
  std::copy_n(hand.begin(), size_, cards_.begin());
  // Only the plays in which every card counts (see EveryCardCounts) can score more than another; for a
  // card the game refuses, its own judgement decides what counts, so then all are weighed.
  const bool weighAll = !Judgeable(held());
  const Alike alike = OfEachValue(held());
  for (uint32_t mask = 1; mask < (1u << size_); ++mask) {
    const int selected = CardsIn(mask);
    if (selected > kMostPlayed || (selected < kMostPlayed && !weighAll && !EveryCardCounts(alike, mask)))
      continue;
    const int32_t points = ScorePlay(held(), mask, table).points;
    best_ = std::max(best_, points);
    for (size_t h = 0; h < size_; ++h)
      if (!(mask & (1u << h))) bestWithout_[h] = std::max(bestWithout_[h], points);
  }
}

bool PurchaseChoices::Of(std::span<const HandCard> other) const {
  return other.size() == size_ && std::equal(other.begin(), other.end(), cards_.begin());
}

PurchaseChoices::WithCard PurchaseChoices::With(const HandCard& card) const {
  const size_t n = size_;
  std::array<HandCard, kMaxHandCards + 1> cards;
  std::copy_n(cards_.begin(), n, cards.begin());
  cards[n] = card;
  const std::span<const HandCard> grown(cards.data(), n + 1);
  const uint32_t bought = 1u << n;
  WithCard with;
  with.added = best_;
  with.replacing = bestWithout_;
  // Every selection with the new card: the card and up to four of the hand's, those where every card
  // counts.
  const bool weighAll = !Judgeable(grown);
  const Alike alike = OfEachValue(grown);
  for (uint32_t mask = 0; mask < bought; ++mask) {
    const int selected = CardsIn(mask) + 1;
    if (selected > kMostPlayed ||
        (selected < kMostPlayed && !weighAll && !EveryCardCounts(alike, mask | bought)))
      continue;
    const int32_t points = ScorePlay(grown, mask | bought, *table_).points;
    with.added = std::max(with.added, points);
    for (size_t h = 0; h < n; ++h)
      if (!(mask & (1u << h))) with.replacing[h] = std::max(with.replacing[h], points);
  }
  return with;
}

}  // namespace sim
