#pragma once

#include <functional>

namespace platform {

// Process-wide state (singletons, global events, shared tables) registers a reset here, so a
// test can start from a clean process state without linking stubs.
class Statics {
 public:
  static void RegisterReset(std::function<void()> reset);
  // Runs every registered reset, then resets the engine's own (log sinks, random seed).
  static void ResetAll();
};

// Registers a reset at static-initialisation time: `static platform::StaticReset r([]{ ... });`
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { Statics::RegisterReset(std::move(reset)); }
};

}  // namespace platform
