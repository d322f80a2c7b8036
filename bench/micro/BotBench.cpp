#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "cards/Poker.h"
#include "sim/HandChoice.h"
#include "sim/Outlook.h"

namespace {

using sim::HandCard;

constexpr size_t kHand = 6;
constexpr size_t kOffer = 3;

// A look at the shop late in a game: a full hand, three cards on offer and the rest of the deck in the
// pile. Many looks, dealt the same on every run, so that the branch predictor cannot learn one.
struct Look {
  std::array<HandCard, kHand> hand;
  std::array<HandCard, kOffer> offer;
  sim::Pile pile;
};

std::vector<Look> DealLooks(size_t count) {
  std::vector<HandCard> deck;
  for (int32_t season = 0; season < 4; ++season)
    for (int32_t value = 2; value <= 14; ++value) deck.push_back({season, value, Poker::BaseChips(value)});
  std::mt19937 random(20240602);
  std::vector<Look> looks(count);
  for (Look& look : looks) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), kHand, look.hand.begin());
    std::copy_n(deck.begin() + kHand, kOffer, look.offer.begin());
    for (size_t i = kHand; i < deck.size(); ++i) look.pile.Add(deck[i].suit, deck[i].value);
  }
  return looks;
}

const ScoreTable& Table() {
  static const ScoreTable table = [] {
    ScoreTable t;
    const std::array<std::pair<int32_t, int32_t>, kSuitCount> rows = {
        {{100, 10}, {65, 6}, {60, 6}, {40, 4}, {35, 3}, {25, 3}, {20, 3}, {15, 2}, {10, 2}, {5, 1}, {0, 0}}};
    for (size_t k = 0; k < rows.size(); ++k) {
      t.chips[k] = rows[k].first;
      t.mult[k] = rows[k].second;
    }
    return t;
  }();
  return table;
}

// Every selection of a full hand and a card bought, as the shop weighs them.
void BM_ScorePlayEverySelection(benchmark::State& state) {
  const std::vector<Look> looks = DealLooks(256);
  size_t i = 0;
  for (auto _ : state) {
    const Look& look = looks[i];
    std::array<HandCard, kHand + 1> grown;
    std::copy(look.hand.begin(), look.hand.end(), grown.begin());
    grown[kHand] = look.offer[0];
    int32_t most = 0;
    for (uint32_t mask = 1; mask < (1u << (kHand + 1)); ++mask)
      if (CardsIn(mask) <= 5) most = std::max(most, ScorePlay(grown, mask, Table()).points);
    benchmark::DoNotOptimize(most);
    i = (i + 1) % looks.size();
  }
  state.counters["selections"] = benchmark::Counter(120, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScorePlayEverySelection);

// The best plays of a new hand and of each purchase on offer.
void BM_PurchaseChoices(benchmark::State& state) {
  const std::vector<Look> looks = DealLooks(256);
  size_t i = 0;
  for (auto _ : state) {
    const Look& look = looks[i];
    const sim::PurchaseChoices plays(look.hand, Table());
    for (const HandCard& card : look.offer) benchmark::DoNotOptimize(plays.With(card));
    i = (i + 1) % looks.size();
  }
}
BENCHMARK(BM_PurchaseChoices);

// The outlook of the hand and of every purchase, each in place of every hand card, short of a
// late level's target with some money left: what the shop judges at one look.
void BM_JudgeShopLook(benchmark::State& state) {
  const std::vector<Look> looks = DealLooks(256);
  // The plays are judged outside the timing.
  std::vector<int32_t> best;
  std::vector<std::array<sim::PurchaseChoices::WithCard, kOffer>> with;
  for (const Look& look : looks) {
    const sim::PurchaseChoices plays(look.hand, Table());
    best.push_back(plays.best());
    with.emplace_back();
    for (size_t k = 0; k < kOffer; ++k) with.back()[k] = plays.With(look.offer[k]);
  }
  constexpr int32_t kTarget = 569;
  constexpr int32_t kMoney = 20;
  sim::Prospects prospects;
  size_t i = 0;
  for (auto _ : state) {
    const Look& look = looks[i];
    prospects.Use(look.pile);
    double sum = sim::Judge(look.hand, best[i], kMoney, kTarget, Table(), prospects).points;
    std::array<HandCard, kHand> grown = look.hand;
    for (size_t k = 0; k < kOffer; ++k) {
      for (size_t h = 0; h < kHand; ++h) {
        grown[h] = look.offer[k];
        sum += sim::Judge(grown, with[i][k].replacing[h], kMoney - 3, kTarget, Table(), prospects).points;
        grown[h] = look.hand[h];
      }
    }
    benchmark::DoNotOptimize(sum);
    i = (i + 1) % looks.size();
  }
}
BENCHMARK(BM_JudgeShopLook);

}  // namespace
