#pragma once

#include <cstdint>
#include <optional>

namespace app {

// The seed of a game: the one given, else 64 bits from the system's entropy source, so that every
// start deals a new game unless a seed is asked for.
uint64_t ChooseSeed(std::optional<uint64_t> given);

// Logs the seed, so that any game can be played again with --seed (or the page's ?seed=).
void LogSeed(uint64_t seed);

}  // namespace app
