#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameWorld.h"
#include "platform/ui/DrawList.h"

namespace {

constexpr int kCountedFrames = 600;

// The menu as the game opens: nothing is created or destroyed from frame to frame.
void BM_FrameMenu(benchmark::State& state) {
  bench::GameWorld game;
  game.Step(120);  // past the start phase and any opening routine
  for (auto _ : state) game.Step();
  // Counted apart from the timed loop, so the benchmark's own bookkeeping is not in it.
  state.counters["allocs_per_frame"] = bench::AllocationsPerCall([&] { game.Step(); }, kCountedFrames);
}
BENCHMARK(BM_FrameMenu);

// What the window adds to a frame before drawing: the draw list of the menu.
void BM_DrawListMenu(benchmark::State& state) {
  bench::GameWorld game;
  game.Step(120);
  platform::DrawList list;
  list.Build(game.world());  // the first build sizes the list
  for (auto _ : state) {
    list.Build(game.world());
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.counters["commands"] = static_cast<double>(list.commands().size());
  state.counters["allocs_per_frame"] =
      bench::AllocationsPerCall([&] { list.Build(game.world()); }, kCountedFrames);
}
BENCHMARK(BM_DrawListMenu);

}  // namespace

BENCHMARK_MAIN();
