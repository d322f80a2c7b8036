#include <benchmark/benchmark.h>

#include <cstdint>

#include "GameWorld.h"
#include "cards/Stack.h"
#include "platform/util/Random.h"

namespace {

// One shuffle of a pile of state.range(0) cards, a draw per card. A fresh offer shuffles the full pile; a
// game shuffles piles of every size from a few cards up.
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

}  // namespace
