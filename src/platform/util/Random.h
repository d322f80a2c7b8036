#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A seedable uniform integer generator (xoshiro256**), so a seed gives the same game on every
// machine and library version.
//
// Next and Range are defined here so that a loop of draws keeps the state in registers.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  // The generator at a state of its own choosing (never all zero): tests put a draw the rule redraws
  // exactly where they want it.
  void SetState(const std::array<uint64_t, 4>& state);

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
    const uint64_t result = Scramble(s_[1]);
    Advance(s_);
    return result;
  }

  // A distance to move a generator on by, worked out once. The step is linear in the state, so any
  // number of steps is one polynomial in the step (x^steps modulo its characteristic polynomial),
  // which moves a state on with 256 steps whatever the distance.
  class Leap {
   public:
    explicit Leap(uint64_t steps);
    uint64_t Steps() const { return steps_; }

   private:
    friend class Random;
    void Apply(uint64_t (&s)[4]) const;

    uint64_t steps_;
    uint64_t polynomial_[4];
  };

  // Moves on as far as leap.Steps() calls of Next would.
  void Jump(const Leap& leap) { leap.Apply(s_); }

  // r % span by one wide multiplication, exact for every r a draw over the span keeps (every r below
  // its limit): q = (magic * (r + increment)) >> (64 + shift) is r / span, and r - q * span the
  // remainder. With shift the span's bit length less one and magic = 2^(64 + shift) / span rounded
  // up, this is exact (increment 0) when magic * span exceeds 2^(64 + shift) by at most 2^shift;
  // otherwise magic rounded down with increment 1 is, as magic * span then falls short by less than
  // 2^shift (Granlund and Montgomery; Robison).
  class Divisor {
   public:
    explicit Divisor(uint32_t span);  // at least 1

    // Whether the draw throws r away and draws again: r at or above the largest multiple of the span.
    bool Rejects(uint64_t r) const { return r >= limit_; }
    uint64_t Remainder(uint64_t r) const { return RemainderOf(r, increment_); }

   private:
    friend class Random;
    uint64_t RemainderOf(uint64_t r, uint64_t increment) const {
      const uint64_t q = static_cast<uint64_t>((static_cast<Wide>(magic_) * (r + increment)) >> 64) >> shift_;
      return r - q * span_;
    }

    // All 64-bit, so no store through a position (uint32_t) can be taken to change them.
    uint64_t span_;
    uint64_t limit_;
    uint64_t magic_;
    uint64_t increment_;  // 0 or 1
    uint64_t shift_;
  };

  // The next 2 * leap.Steps() draws over [0, span), span at least 1, exactly as Range(0, span) would
  // make them, made as two runs side by side: the first run from here, the second from leap.Steps()
  // steps on (leap.Steps() even). use(a, b, c, d) is called leap.Steps() / 2 times, with the first
  // run's next two draws (a, b) and the second run's (c, d), and the generator ends after both runs.
  //
  // Why: the two runs' states share one set of two-lane vector instructions, and their draws overlap
  // in the processor, so a long run of draws takes about a quarter less time than one by one.
  //
  // A raw number the rule redraws (at most span in 2^64) would shift every later draw, the second
  // run's included, so on meeting one this stops and returns false, the generator untouched: what
  // use was given is void, and the caller draws the plain way.
  template <class Use>
  bool TwoRuns(int32_t span, const Leap& leap, Use&& use);

  // The process-wide generator the game draws from; `--seed` sets it, tests reseed it.
  static Random& Shared();

 private:
  __extension__ typedef unsigned __int128 Wide;
  // Two states' word side by side: SSE2 on every x86-64, plain pairs elsewhere.
  typedef uint64_t Lanes __attribute__((vector_size(16)));

  static uint64_t Scramble(uint64_t s1) { return Rotl(s1 * 5, 7) * 9; }
  template <class Word>
  static Word Rotl(Word x, int k) {
    return (x << k) | (x >> (64 - k));
  }
  template <class Word>
  static void Advance(Word (&s)[4]) {
    const Word t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
  }
  template <bool kIncrement, class Use>
  [[gnu::noinline]] static int WalkTwoRuns(Lanes (&s)[4], Divisor divisor, uint64_t pairs, Use& use);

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

template <class Use>
bool Random::TwoRuns(int32_t span, const Leap& leap, Use&& use) {
  if (span < 1 || leap.Steps() % 2 != 0) return false;
  const Divisor divisor(static_cast<uint32_t>(span));
  uint64_t later[4] = {s_[0], s_[1], s_[2], s_[3]};
  leap.Apply(later);
  Lanes s[4];
  for (int i = 0; i < 4; ++i) s[i] = Lanes{s_[i], later[i]};
  const uint64_t pairs = leap.Steps() / 2;
  const int stopped = divisor.increment_ != 0 ? WalkTwoRuns<true>(s, divisor, pairs, use)
                                              : WalkTwoRuns<false>(s, divisor, pairs, use);
  if (stopped != 0) return false;
  for (int i = 0; i < 4; ++i) s_[i] = s[i][1];
  return true;
}

// The loop of TwoRuns, with the divisor in locals and its increment known when compiling: every
// register counts here, which is also why the loop is never inlined (in a caller with values of its
// own live it spills, and runs an eighth slower). Each draw is checked on its own, with an answer of
// its own: joined into one condition, the checks become a running maximum, three instructions more.
template <bool kIncrement, class Use>
int Random::WalkTwoRuns(Lanes (&s)[4], Divisor divisor, uint64_t pairs, Use& use) {
  const auto remainder = [&divisor](uint64_t r) {
    return static_cast<uint32_t>(divisor.RemainderOf(r, kIncrement ? 1 : 0));
  };
  Lanes w[4] = {s[0], s[1], s[2], s[3]};  // a copy of its own, so it stays in registers
  for (uint64_t n = pairs; n != 0; --n) {
    const Lanes a = w[1];
    Advance(w);
    const Lanes b = w[1];
    Advance(w);
    const uint64_t a0 = Scramble(a[0]), a1 = Scramble(a[1]), b0 = Scramble(b[0]), b1 = Scramble(b[1]);
    if (divisor.Rejects(a0)) [[unlikely]]
      return 1;
    if (divisor.Rejects(b0)) [[unlikely]]
      return 2;
    if (divisor.Rejects(a1)) [[unlikely]]
      return 3;
    if (divisor.Rejects(b1)) [[unlikely]]
      return 4;
    use(remainder(a0), remainder(b0), remainder(a1), remainder(b1));
  }
  for (int i = 0; i < 4; ++i) s[i] = w[i];
  return 0;
}

}  // namespace platform
