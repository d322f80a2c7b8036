#include "platform/util/Random.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

__extension__ typedef unsigned __int128 Wide;

// The remainder of a by d from the constant m = 2^128 / d + 1 by multiplications alone, exactly
// a % d for every 64-bit a and d ("Faster Remainder by Direct Computation", Lemire, Kaser and
// Kurz, 2019): a shuffle draws twenty thousand numbers from one range.
uint64_t FastRemainder(uint64_t a, Wide m, uint64_t d) {
  const Wide low = m * a;
  const Wide bottom = (static_cast<Wide>(static_cast<uint64_t>(low)) * d) >> 64;
  const Wide top = (low >> 64) * d;
  return static_cast<uint64_t>((bottom + top) >> 64);
}

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : s_) word = SplitMix(x);
}

uint64_t Random::Next() {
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

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the draw exactly uniform. Callers draw from one range many times over (a
  // shuffle), so what the range needs (its limit, and the constant that replaces the division)
  // is kept for the next call.
  if (span != span_) {
    span_ = span;
    limit_ = UINT64_MAX - (UINT64_MAX % span);
    const Wide m = (static_cast<Wide>(~uint64_t{0}) << 64 | ~uint64_t{0}) / span + 1;
    magic_[0] = static_cast<uint64_t>(m);
    magic_[1] = static_cast<uint64_t>(m >> 64);
  }
  uint64_t r = Next();
  while (r >= limit_) r = Next();
  const Wide m = static_cast<Wide>(magic_[1]) << 64 | magic_[0];
  return static_cast<int32_t>(static_cast<int64_t>(minInclusive) +
                              static_cast<int64_t>(FastRemainder(r, m, span)));
}

float Random::RangeFloat(float min, float max) {
  const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace platform
