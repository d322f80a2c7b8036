/*
 * Expands one 64-bit seed into the generator's four state words and maps raw draws to floats, so
 * equal seeds give equal sequences.
 */
#include "platform/util/Random.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : s_) word = SplitMix(x);
}

void Random::SetState(const std::array<uint64_t, 4>& state) {
  for (int i = 0; i < 4; ++i) s_[i] = state[static_cast<size_t>(i)];
}

float Random::RangeFloat(float min, float max) {
  // The top 53 bits fit a double exactly, so unit stays below 1; rounding to float can still give
  // max.
  const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace platform
