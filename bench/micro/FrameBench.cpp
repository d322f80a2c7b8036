#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameWorld.h"
#include "TableDriver.h"
#include "platform/ui/DrawList.h"

namespace {

constexpr int kCountedFrames = 600;

// Times building the draw list of the world as it stands, and counts its commands and allocations.
void TimeDrawList(benchmark::State& state, const platform::World& world) {
  platform::DrawList list;
  list.Build(world);  // the first build sizes the list
  for (auto _ : state) {
    list.Build(world);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.counters["commands"] = static_cast<double>(list.commands().size());
  state.counters["allocs_per_frame"] = bench::AllocationsPerCall([&] { list.Build(world); }, kCountedFrames);
}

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
  TimeDrawList(state, game.world());
}
BENCHMARK(BM_DrawListMenu);

// The table in play: cards in the hand, wobbling, and a movement always under way (the hand
// sorted again and again, every card taking its steps); restarting it is left out of the timing.
void BM_FrameTable(benchmark::State& state) {
  bench::GameWorld game;
  bench::TableDriver table(game);
  const size_t hand = table.ReachTable();
  for (auto _ : state) {
    if (!table.moving()) {
      state.PauseTiming();
      table.StartMovement();
      state.ResumeTiming();
    }
    game.Step();
  }
  // The frames of one movement after its start, short of its end: steps, waits and wobbles,
  // with nothing made or freed.
  while (table.moving()) game.Step();
  table.StartMovement();
  game.Step();
  const double allocations = bench::AllocationsPerCall([&] { game.Step(); }, 40);
  state.counters["allocs_per_frame"] = allocations;
  state.counters["hand_cards"] = static_cast<double>(hand);
  state.counters["moving"] = table.moving() ? 1 : 0;
}
BENCHMARK(BM_FrameTable);

void BM_DrawListTable(benchmark::State& state) {
  bench::GameWorld game;
  bench::TableDriver table(game);
  table.ReachTable();
  TimeDrawList(state, game.world());
}
BENCHMARK(BM_DrawListTable);

}  // namespace

BENCHMARK_MAIN();
