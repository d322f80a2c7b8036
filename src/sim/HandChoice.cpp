#include "sim/HandChoice.h"

#include <algorithm>
#include <bit>

#include "cards/DataManager.h"
#include "play/HandEvaluation.h"

namespace sim {

namespace {

constexpr int kMostPlayed = 5;  // the five-card hand types are the largest that score

// Cards in a selection of at most seven, by table: this runs for every selection weighed.
constexpr std::array<uint8_t, 128> kCardsIn = [] {
  std::array<uint8_t, 128> t{};
  for (size_t m = 0; m < t.size(); ++m) t[m] = static_cast<uint8_t>(std::popcount(m));
  return t;
}();

int CardsIn(uint32_t mask) {
  return kCardsIn[mask & 127u];
}

}  // namespace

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

Choice Score(std::span<const HandCard> hand, uint32_t mask, const ScoreTable& table) {
  // Kept between calls: only the season and value are written, and a record's picture handle would
  // otherwise be made and dropped six times for every selection weighed.
  thread_local std::array<PokerInfo, kMaxHandCards> selected;
  std::array<int32_t, kMaxHandCards> chips{};
  size_t n = 0;
  for (size_t i = 0; i < hand.size() && n < selected.size(); ++i) {
    if (!(mask & (1u << i))) continue;
    selected[n].suit = hand[i].suit;
    selected[n].value = hand[i].value;
    chips[n] = hand[i].chips;
    ++n;
  }
  const Judgement j = JudgeSelection(std::span<const PokerInfo>(selected.data(), n));
  Choice c{mask, j.suit, 0, static_cast<int>(n)};
  int32_t total = table.Chips(j.suit);
  for (size_t k = 0; k < n; ++k)
    if (j.effective[k]) total += chips[k];
  c.points = total * table.Mult(j.suit);
  return c;
}

Choice BestChoice(std::span<const HandCard> hand, const ScoreTable& table) {
  Choice best;
  const size_t n = hand.size() < kMaxHandCards ? hand.size() : kMaxHandCards;
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    if (CardsIn(mask) > kMostPlayed) continue;
    const Choice c = Score(hand, mask, table);
    if (c.points > best.points || (c.points == best.points && best.cards > 0 && c.cards < best.cards) ||
        best.cards == 0)
      best = c;
  }
  return best;
}

PurchaseChoices::PurchaseChoices(std::span<const HandCard> hand, const ScoreTable& table)
    : size_(std::min(hand.size(), size_t{kMaxHandCards})), table_(&table) {
  std::copy_n(hand.begin(), size_, cards_.begin());
  const size_t n = size_;
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    if (CardsIn(mask) > kMostPlayed) continue;
    const int32_t points = Score(held(), mask, table).points;
    best_ = std::max(best_, points);
    for (size_t h = 0; h < n; ++h)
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
  // Every selection with the new card: the card and up to four of the hand's.
  for (uint32_t mask = 0; mask < bought; ++mask) {
    if (CardsIn(mask) > kMostPlayed - 1) continue;
    const int32_t points = Score(grown, mask | bought, *table_).points;
    with.added = std::max(with.added, points);
    for (size_t h = 0; h < n; ++h)
      if (!(mask & (1u << h))) with.replacing[h] = std::max(with.replacing[h], points);
  }
  return with;
}

}  // namespace sim
