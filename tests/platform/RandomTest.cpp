#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/RedrawState.h"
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

// The remainder by multiplication is r % span for every r a draw keeps, and the limit is where the
// plain rule starts redrawing. Spans one (its own magic), powers of two, every span to 300 (both
// roundings of the magic among them) and large ones, each at the numbers that go wrong first when a
// reciprocal is a little off: just below and at multiples of the span near the top of the range,
// the last kept number, and small ones; then random numbers.
TEST(Random, DivisorGivesTheRemainderOfEveryNumberADrawKeeps) {
  std::vector<uint32_t> spans;
  for (uint32_t span = 1; span <= 300; ++span) spans.push_back(span);
  for (const uint32_t span :
       {641u, 65536u, 65537u, 1000003u, 1u << 30, (1u << 30) + 1, 2147483646u, 2147483647u})
    spans.push_back(span);
  uint64_t x = 88172645463325252ULL;
  for (const uint32_t span : spans) {
    SCOPED_TRACE(span);
    const platform::Random::Divisor divisor(span);
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    EXPECT_FALSE(divisor.Rejects(limit - 1));
    EXPECT_TRUE(divisor.Rejects(limit));
    EXPECT_TRUE(divisor.Rejects(UINT64_MAX));
    std::vector<uint64_t> numbers{0, 1, span - 1u, span, uint64_t{span} + 1, limit - 1};
    for (uint64_t k = 1; k <= 39; ++k) {
      numbers.push_back(limit - k * span);
      numbers.push_back(limit - k * span - 1);
      numbers.push_back(limit - k * span + 1);
      numbers.push_back((uint64_t{1} << (24 + k)) / span * span - 1);
      numbers.push_back((uint64_t{1} << (24 + k)) / span * span);
    }
    for (int i = 0; i < 2000; ++i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      numbers.push_back(x);
    }
    for (const uint64_t r : numbers) {
      if (r >= limit) continue;  // an edge past the last kept number
      ASSERT_EQ(divisor.Remainder(r), r % span) << r;
    }
  }
}

// A leap moves a generator exactly as far as that many draws, however far.
TEST(Random, LeapMovesAsFarAsThatManyDraws) {
  for (const uint64_t steps : {0ull, 1ull, 2ull, 255ull, 256ull, 257ull, 10000ull, 123457ull}) {
    SCOPED_TRACE(steps);
    platform::Random leapt(4242);
    platform::Random walked(4242);
    leapt.Jump(platform::Random::Leap(steps));
    for (uint64_t n = 0; n < steps; ++n) walked.Next();
    for (int i = 0; i < 4; ++i) ASSERT_EQ(leapt.Next(), walked.Next());
  }
}

// Two runs side by side give, call by call, the first run's next two draws of Range and the second
// run's, and leave the generator after both; the spans include one (every draw 0, the generator still
// moving), both roundings of the reciprocal, powers of two and the largest.
TEST(Random, TwoRunsDrawWhatRangeDrawsInTurn) {
  constexpr int kRun = 300;  // draws in each run
  const platform::Random::Leap leap(kRun);
  for (const int32_t span : {1, 2, 3, 7, 52, 53, 64, 1000, 65537, INT32_MAX - 1, INT32_MAX}) {
    SCOPED_TRACE(span);
    platform::Random plain(777);
    std::vector<int32_t> expected;
    for (int i = 0; i < 2 * kRun; ++i) expected.push_back(Reference(plain, 0, span));
    platform::Random random(777);
    std::vector<int32_t> first, second;
    ASSERT_TRUE(random.TwoRuns(span, leap, [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
      first.insert(first.end(), {static_cast<int32_t>(a), static_cast<int32_t>(b)});
      second.insert(second.end(), {static_cast<int32_t>(c), static_cast<int32_t>(d)});
    }));
    EXPECT_EQ(first, std::vector<int32_t>(expected.begin(), expected.begin() + kRun));
    EXPECT_EQ(second, std::vector<int32_t>(expected.begin() + kRun, expected.end()));
    EXPECT_EQ(random.Next(), plain.Next());
  }
}

// A raw number the rule redraws shifts every draw after it, so two runs cannot stand in for the
// plain draws: wherever it falls in either run they stop, leaving the generator as it was. Just past
// the runs it changes nothing.
TEST(Random, TwoRunsRefuseARunWithADrawToRedraw) {
  constexpr int kRun = 300;
  const platform::Random::Leap leap(kRun);
  for (const int draw : {0, 1, kRun - 1, kRun, kRun + 1, 2 * kRun - 1, 2 * kRun}) {
    SCOPED_TRACE(draw);
    const auto state = random_test::StateRedrawingDraw(draw);
    platform::Random probe;
    probe.SetState(state);
    for (int n = 0; n < draw; ++n) probe.Next();
    ASSERT_EQ(probe.Next(), UINT64_MAX) << "the state puts the redrawn number where the test wants it";
    for (const int32_t span : {7, 52}) {
      platform::Random random;
      random.SetState(state);
      platform::Random plain;
      plain.SetState(state);
      int calls = 0;
      const bool whole =
          random.TwoRuns(span, leap, [&calls](uint32_t, uint32_t, uint32_t, uint32_t) { ++calls; });
      EXPECT_EQ(whole, draw >= 2 * kRun) << span;
      if (!whole) {
        EXPECT_EQ(random.Next(), plain.Next()) << "the generator untouched";
        continue;
      }
      EXPECT_EQ(calls, kRun / 2);
      for (int i = 0; i < 2 * kRun; ++i) Reference(plain, 0, span);
      EXPECT_EQ(random.Next(), plain.Next());
    }
  }
}

}  // namespace
