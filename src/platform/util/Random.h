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

namespace RandomDetail {
inline uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace RandomDetail

// In the header so that a run of draws (a shuffle's twenty thousand) keeps the state in registers.
inline uint64_t Random::Next() {
  const uint64_t result = RandomDetail::Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RandomDetail::Rotl(s_[3], 45);
  return result;
}

inline int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // The high word of a 64 x 64 product is a draw in [0, span); the low word tells the raw numbers
  // that would make some results likelier than others (2^64 mod span of them), which are drawn again.
  __extension__ using Wide = unsigned __int128;
  Wide product = static_cast<Wide>(Next()) * span;
  if (static_cast<uint64_t>(product) < span) {
    const uint64_t biased = (0 - span) % span;
    while (static_cast<uint64_t>(product) < biased) product = static_cast<Wide>(Next()) * span;
  }
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(product >> 64));
}

}  // namespace platform
