#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/util/Random.h"

namespace {

// What a draw must be, by the plain arithmetic: reject the top of the 64-bit range that does not
// divide evenly, then take the remainder.
int32_t Reference(platform::Random& r, int32_t min, int32_t max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t x = r.Next();
  while (x >= limit) x = r.Next();
  return static_cast<int32_t>(min + static_cast<int64_t>(x % span));
}

// Draws give what the plain division gives, bit for bit, whatever the range and however ranges
// alternate: a seed must play the same game with and without the shortcut.
TEST(Random, DrawsMatchThePlainArithmeticForEveryRange) {
  const std::vector<std::pair<int32_t, int32_t>> ranges{
      {0, 1},  {0, 2},    {0, 3}, {0, 52},        {0, 53},
      {-3, 3}, {0, 1000}, {5, 5}, {0, INT32_MAX}, {INT32_MIN, INT32_MAX}};
  platform::Random fast(12345);
  platform::Random plain(12345);
  for (int round = 0; round < 2000; ++round)
    for (const auto& [min, max] : ranges)
      ASSERT_EQ(fast.Range(min, max), Reference(plain, min, max)) << min << " " << max;
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(fast.Range(0, 52), Reference(plain, 0, 52));
}

// A batch gives the draws of Range over its span, one by one, and hands the generator back where
// those draws leave it; the spans include one (every draw 0, the generator still moving), powers of
// two and the largest.
TEST(Random, BatchDrawsWhatRangeDrawsAndMovesTheGeneratorOnAsFar) {
  for (const int32_t span : {1, 2, 3, 7, 52, 53, 64, 1000, 65537, INT32_MAX - 1, INT32_MAX}) {
    platform::Random batched(777);
    platform::Random plain(777);
    {
      platform::Random::Batch draw(batched, span);
      for (int i = 0; i < 5000; ++i) ASSERT_EQ(draw(), Reference(plain, 0, span)) << span << " draw " << i;
    }
    EXPECT_EQ(batched.Next(), plain.Next()) << span;
  }
}

}  // namespace
