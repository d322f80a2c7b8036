#pragma once

#include <cstdint>

namespace platform {

// A seedable uniform integer generator (xoshiro256**), so a seed gives the same game on every
// machine and library version.
//
// Next and Range are defined here so that a loop of draws (a shuffle: twenty thousand of them)
// keeps the state in registers.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);

  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform. What a range needs (its limit, and the constant
    // that replaces the division) is kept for the next draw from it.
    if (span != span_) Prepare(span);
    uint64_t r = Next();
    while (r >= limit_) r = Next();
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Remainder(r)));
  }

  // A uniform float in [min, max].
  float RangeFloat(float min, float max);

  uint64_t Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // The process-wide generator the game draws from; `--seed` sets it, tests reseed it.
  static Random& Shared();

 private:
  __extension__ typedef unsigned __int128 Wide;

  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  void Prepare(uint64_t span);
  // a % span_ by multiplications alone, from magic = 2^128 / span + 1: exactly the remainder for
  // every 64-bit a and span ("Faster Remainder by Direct Computation", Lemire, Kaser and Kurz, 2019).
  uint64_t Remainder(uint64_t a) const {
    const Wide low = (static_cast<Wide>(magic_[1]) << 64 | magic_[0]) * a;
    const Wide bottom = (static_cast<Wide>(static_cast<uint64_t>(low)) * span_) >> 64;
    const Wide top = (low >> 64) * span_;
    return static_cast<uint64_t>((bottom + top) >> 64);
  }

  uint64_t s_[4]{};
  // The last range drawn from: its span, its rejection limit, and its remainder constant.
  uint64_t span_ = 0;
  uint64_t limit_ = 0;
  uint64_t magic_[2]{};
};

}  // namespace platform
