#include <benchmark/benchmark.h>

#include "GameWorld.h"
#include "cards/Stack.h"
#include "platform/util/Random.h"

namespace {

// One shuffle of the full pile, as every fresh offer makes: ten thousand swaps, twenty thousand draws.
void BM_ShuffleFullPile(benchmark::State& state) {
  bench::GameWorld game;
  game.Step();
  Stack* pile = game.world().FindObjectOfType<Stack>();
  if (!pile) {
    state.SkipWithError("the Main scene has no draw pile");
    return;
  }
  pile->stackCount = 52;
  platform::Random::Shared().Seed(1);
  for (auto _ : state) {
    pile->Shuffle();
    benchmark::DoNotOptimize(pile->pokers.data());
  }
}
BENCHMARK(BM_ShuffleFullPile);

}  // namespace
