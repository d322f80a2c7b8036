#pragma once

#include <cstdint>

namespace headless {
class HeadlessRunner;
}

namespace app {

// The game's additions to the automation protocol; `seed` is the one the game was started with,
// given in every "state" reply so the game can be played again with --seed.
void AddGameAutomation(headless::HeadlessRunner& runner, uint64_t seed);

}  // namespace app
