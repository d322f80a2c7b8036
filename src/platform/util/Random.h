#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A seedable uniform integer generator (xoshiro256**), so a seed gives the same game on every
// machine and library version.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  // The generator at a state of its own choosing (never all zero): tests put a draw the rule redraws
  // exactly where they want it.
  void SetState(const std::array<uint64_t, 4>& state);

  // A uniform integer in [minInclusive, maxExclusive); minInclusive, drawing nothing, when the range
  // is empty.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive);

  // A uniform float in [min, max].
  float RangeFloat(float min, float max);

  uint64_t Next();

  // The process-wide generator the game draws from; `--seed` sets it, tests reseed it.
  static Random& Shared();

 private:
  uint64_t s_[4]{};
};

}  // namespace platform
