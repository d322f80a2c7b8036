#include "sim/HandChoice.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int kMostPlayed = 5;  // the five-card hand types are the largest that score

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
  ForEachPlay(held(), table, kMostPlayed, [&](const Choice& c) {
    best_ = std::max(best_, c.points);
    for (size_t h = 0; h < size_; ++h)
      if (!c.Has(h)) bestWithout_[h] = std::max(bestWithout_[h], c.points);
  });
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
  // Every selection with the new card: the card and up to four of the hand's.
  for (uint32_t mask = 0; mask < bought; ++mask) {
    if (CardsIn(mask) > kMostPlayed - 1) continue;
    const int32_t points = ScorePlay(grown, mask | bought, *table_).points;
    with.added = std::max(with.added, points);
    for (size_t h = 0; h < n; ++h)
      if (!(mask & (1u << h))) with.replacing[h] = std::max(with.replacing[h], points);
  }
  return with;
}

}  // namespace sim
