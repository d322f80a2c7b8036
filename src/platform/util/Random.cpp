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

void Random::Prepare(uint64_t span) {
  span_ = span;
  limit_ = UINT64_MAX - (UINT64_MAX % span);
  const Wide m = (static_cast<Wide>(~uint64_t{0}) << 64 | ~uint64_t{0}) / span + 1;
  magic_[0] = static_cast<uint64_t>(m);
  magic_[1] = static_cast<uint64_t>(m >> 64);
}

Random::Batch::Batch(Random& random, int32_t span)
    : random_(random), span_(static_cast<uint64_t>(span > 0 ? span : 1)) {
  for (int i = 0; i < 4; ++i) s_[i] = random.s_[i];
  limit_ = UINT64_MAX - (UINT64_MAX % span_);
  // With l = ceil(log2 span): magic = 2^64 (2^l - span) / span + 1, shifts 1 and l - 1; exact for
  // every 64-bit dividend and every span from two on.
  const int l = span_ == 1 ? 1 : 64 - __builtin_clzll(span_ - 1);
  magic_ = static_cast<uint64_t>(((static_cast<Wide>((uint64_t{1} << l) - span_)) << 64) / span_ + 1);
  shift_ = l - 1;
  mask_ = span_ == 1 ? 0 : ~uint64_t{0};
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
