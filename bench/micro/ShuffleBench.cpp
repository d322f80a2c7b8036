#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "GameWorld.h"
#include "cards/Stack.h"
#include "platform/util/Random.h"

namespace {

// One shuffle of a pile of state.range(0) cards: ten thousand swaps, twenty thousand draws. A fresh
// offer shuffles the full pile; a game shuffles piles of every size from a few cards up.
void BM_ShufflePile(benchmark::State& state) {
  bench::GameWorld game;
  game.Step();
  Stack* pile = game.world().FindObjectOfType<Stack>();
  if (!pile) {
    state.SkipWithError("the Main scene has no draw pile");
    return;
  }
  pile->stackCount = static_cast<int32_t>(state.range(0));
  platform::Random::Shared().Seed(1);
  for (auto _ : state) {
    pile->Shuffle();
    benchmark::DoNotOptimize(pile->pokers.data());
  }
}
BENCHMARK(BM_ShufflePile)->Arg(52)->Arg(33)->Arg(20)->Arg(7);

// The draws of a full pile's shuffle alone, two runs side by side, with the swaps they drive.
void BM_TwoRunSwaps(benchmark::State& state) {
  platform::Random random(1);
  static const platform::Random::Leap halfway(10000);
  uint32_t first[52] = {};
  uint32_t later[52] = {};
  for (auto _ : state) {
    random.TwoRuns(52, halfway, [&first, &later](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
      std::swap(first[a], first[b]);
      std::swap(later[c], later[d]);
    });
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(later);
  }
}
BENCHMARK(BM_TwoRunSwaps);

// What each shuffle pays to start its second run half way along.
void BM_Leap(benchmark::State& state) {
  platform::Random random(1);
  static const platform::Random::Leap halfway(10000);
  for (auto _ : state) {
    random.Jump(halfway);
    benchmark::DoNotOptimize(random);
  }
}
BENCHMARK(BM_Leap);

}  // namespace
