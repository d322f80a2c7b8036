#include "sim/HandChoice.h"

#include <algorithm>
#include <bit>

namespace sim {

namespace {

constexpr int kMostPlayed = 5;  // the five-card hand types are the largest that score

// Whether every card of `selection`, of fewer than five cards, would count: it is one value, or two
// pairs. In any other such selection some card does not count, and it scores what the cards that do
// count score alone: a selection weighed by itself, which leaves out every card this one does.
bool EveryCardCounts(std::span<const HandCard> cards, uint32_t selection) {
  const int32_t first = cards[static_cast<size_t>(std::countr_zero(selection))].value;
  uint32_t others = 0;  // the cards of other values than the first card's
  for (uint32_t bits = selection; bits; bits &= bits - 1) {
    const auto i = static_cast<size_t>(std::countr_zero(bits));
    if (cards[i].value != first) others |= 1u << i;
  }
  if (others == 0) return true;
  if (CardsIn(selection) != 4 || CardsIn(others) != 2) return false;
  const uint32_t second = others & (others - 1);
  return cards[static_cast<size_t>(std::countr_zero(others))].value ==
         cards[static_cast<size_t>(std::countr_zero(second))].value;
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
  for (uint32_t mask = 1; mask < (1u << size_); ++mask) {
    const int selected = CardsIn(mask);
    if (selected > kMostPlayed || (selected < kMostPlayed && !weighAll && !EveryCardCounts(held(), mask)))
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

PurchaseChoices::WithCard PurchaseChoices::With(const HandCard& card) {
  for (const auto& [asked, with] : asked_)
    if (asked == card) return with;
  asked_.emplace_back(card, Judged(card));
  return asked_.back().second;
}

PurchaseChoices::WithCard PurchaseChoices::Judged(const HandCard& card) const {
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
  for (uint32_t mask = 0; mask < bought; ++mask) {
    const int selected = CardsIn(mask) + 1;
    if (selected > kMostPlayed ||
        (selected < kMostPlayed && !weighAll && !EveryCardCounts(grown, mask | bought)))
      continue;
    const int32_t points = ScorePlay(grown, mask | bought, *table_).points;
    with.added = std::max(with.added, points);
    for (size_t h = 0; h < n; ++h)
      if (!(mask & (1u << h))) with.replacing[h] = std::max(with.replacing[h], points);
  }
  return with;
}

}  // namespace sim
