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

  uint64_t Next() { return Step(s_); }

  // Many draws in a row from [0, span), span at least 1: the numbers Range(0, span) would give one
  // by one. The batch holds a copy of the generator's state and what the range needs, all in locals,
  // so a loop of draws (a shuffle: twenty thousand) keeps them in registers and divides by nothing;
  // the generator takes the state back when the batch ends and must not be drawn from meanwhile.
  class Batch {
   public:
    Batch(Random& random, int32_t span);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
      for (int i = 0; i < 4; ++i) random_.s_[i] = s_[i];
    }

    int32_t operator()() {
      uint64_t r = Step(s_);
      while (r >= limit_) r = Step(s_);
      // r % span as an exact division by multiplication (Granlund and Montgomery, 1994, figure 4.1).
      const uint64_t t = static_cast<uint64_t>((static_cast<Wide>(r) * magic_) >> 64);
      const uint64_t q = (t + ((r - t) >> 1)) >> shift_;
      return static_cast<int32_t>((r - q * span_) & mask_);
    }

   private:
    Random& random_;
    uint64_t s_[4];
    uint64_t span_;
    uint64_t limit_;
    uint64_t magic_;
    int shift_;
    uint64_t mask_;  // a span of one has every remainder 0
  };

  // A batch over a span known when compiling, 1 and up: the remainder is the compiler's, the
  // multiplications and shifts it picks for that very number (for a power of two, a mask).
  template <uint32_t Span>
  class FixedBatch {
    static_assert(Span >= 1);

   public:
    explicit FixedBatch(Random& random) : random_(random) {
      for (int i = 0; i < 4; ++i) s_[i] = random.s_[i];
    }
    FixedBatch(const FixedBatch&) = delete;
    FixedBatch& operator=(const FixedBatch&) = delete;
    ~FixedBatch() {
      for (int i = 0; i < 4; ++i) random_.s_[i] = s_[i];
    }

    int32_t operator()() {
      constexpr uint64_t kLimit = UINT64_MAX - (UINT64_MAX % Span);
      uint64_t r = Step(s_);
      while (r >= kLimit) r = Step(s_);
      return static_cast<int32_t>(r % Span);
    }

   private:
    Random& random_;
    uint64_t s_[4];
  };

  // The process-wide generator the game draws from; `--seed` sets it, tests reseed it.
  static Random& Shared();

 private:
  __extension__ typedef unsigned __int128 Wide;

  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t Step(uint64_t (&s)[4]) {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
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
