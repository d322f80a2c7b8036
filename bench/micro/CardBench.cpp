#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameWorld.h"
#include "cards/Stack.h"
#include "platform/core/World.h"
#include "scene/Scenes.h"

namespace {

// The pile's own template and the pile's object as the parent, as a deal makes a card.
struct CardMaker {
  bench::GameWorld game;
  Stack* stack = nullptr;

  CardMaker() {
    game.Step(120);
    for (const auto& root : game.world().roots())
      if ((stack = root->GetComponentInChildren<Stack>(true))) break;
  }
  platform::GameObject& Make() { return game.world().Instantiate(stack->cardTemplate, &stack->gameObject()); }
};

// One card made from the template and woken, then destroyed at the end of a frame, as a deal and a
// sale make and drop them. The frame itself is the menu's (see BM_FrameMenu).
void BM_CardMakeAndDrop(benchmark::State& state) {
  CardMaker maker;
  if (!maker.stack) {
    state.SkipWithError("no pile in the scene");
    return;
  }
  const auto cycle = [&] {
    maker.game.world().Destroy(maker.Make());
    maker.game.Step();
  };
  cycle();  // the first sizes the lists
  for (auto _ : state) cycle();
  state.counters["allocs_per_card"] = bench::AllocationsPerCall(cycle, 200);
}
BENCHMARK(BM_CardMakeAndDrop);

// A whole Main scene destroyed and built again, as each simulated game starts.
void BM_MainSceneLoad(benchmark::State& state) {
  bench::GameWorld game;
  game.Step(2);
  const auto load = [&] { game.world().LoadSceneNow(scene::kMainScene); };
  for (auto _ : state) load();
  state.counters["allocs_per_load"] = bench::AllocationsPerCall(load, 20);
}
BENCHMARK(BM_MainSceneLoad);

}  // namespace
