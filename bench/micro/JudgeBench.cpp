#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "play/HandEvaluation.h"

namespace {

using Selection = std::array<PokerInfo, kMaxHandCards>;

// Six-card selections dealt from a shuffled 52-card deck (seasons 0..3, values 2..14), the same on
// every run. Cycling through many keeps the branch predictor from learning one hand.
std::vector<Selection> DealSelections(size_t count) {
  std::vector<PokerInfo> deck;
  for (int32_t season = 0; season < 4; ++season)
    for (int32_t value = 2; value <= 14; ++value) {
      PokerInfo card;
      card.suit = season;
      card.value = value;
      deck.push_back(card);
    }
  std::mt19937 random(20240601);
  std::vector<Selection> out(count);
  for (Selection& s : out) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), kMaxHandCards, s.begin());
  }
  return out;
}

void BM_JudgeSixCards(benchmark::State& state) {
  const std::vector<Selection> selections = DealSelections(256);
  size_t i = 0;
  for (auto _ : state) {
    const Judgement j = JudgeSelection(selections[i]);
    benchmark::DoNotOptimize(j);
    i = (i + 1) % selections.size();
  }
}
BENCHMARK(BM_JudgeSixCards);

}  // namespace
