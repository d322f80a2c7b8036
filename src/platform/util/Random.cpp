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

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : s_) word = SplitMix(x);
}

void Random::SetState(const std::array<uint64_t, 4>& state) {
  for (int i = 0; i < 4; ++i) s_[i] = state[static_cast<size_t>(i)];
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

float Random::RangeFloat(float min, float max) {
  const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace platform
