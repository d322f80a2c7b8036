#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/RedrawState.h"
#include "platform/util/Random.h"

namespace {

// Every draw lands in its range, and over many draws both ends are reached; an empty range gives its
// lower end without moving the generator on.
TEST(Random, RangeStaysInsideItsBoundsAndReachesBothEnds) {
  struct Case {
    int32_t min, max;
  };
  for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 3}, Case{0, 52}, Case{7, 10}}) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    platform::Random random(99);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
      const int32_t v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      low = low || v == c.min;
      high = high || v == c.max - 1;
    }
    EXPECT_TRUE(low && high);
  }
  platform::Random wide(5);
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = wide.Range(INT32_MIN + 1, INT32_MAX);
    ASSERT_GE(v, INT32_MIN + 1);
    ASSERT_LT(v, INT32_MAX);
  }
  for (const Case c : {Case{5, 5}, Case{5, 4}, Case{INT32_MAX, INT32_MIN}}) {
    platform::Random random(3), twin(3);
    EXPECT_EQ(random.Range(c.min, c.max), c.min);
    EXPECT_EQ(random.Next(), twin.Next()) << "an empty range draws nothing";
  }
}

// Six values drawn sixty thousand times: each near ten thousand (a standard deviation is 91). A draw
// that folded the raw number by a remainder of the wrong width, or dropped a value, falls far outside.
TEST(Random, RangeDrawsEveryValueEvenly) {
  platform::Random random(2027);
  std::map<int32_t, int> counts;
  for (int i = 0; i < 60000; ++i) ++counts[random.Range(10, 16)];
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 400) << value;
}

// The raw numbers that would favour some results are drawn again; the others are kept, the largest
// giving the top of the range. Raw 0 is one of the favouring ones for every span but a power of two.
TEST(Random, RangeRedrawsOnlyTheRawNumbersThatWouldFavourSomeResults) {
  struct Case {
    uint64_t raw;
    int32_t span;
    bool redrawn;
    int32_t kept;  // the draw when kept
  };
  for (const Case c :
       {Case{0, 52, true, 0}, Case{0, 3, true, 0}, Case{0, 7, true, 0}, Case{0, 64, false, 0},
        Case{0, 1, false, 0}, Case{UINT64_MAX, 52, false, 51}, Case{UINT64_MAX, 3, false, 2}}) {
    SCOPED_TRACE(std::to_string(c.raw) + " over " + std::to_string(c.span));
    platform::Random random, after;
    random.SetState(random_test::StateDrawing(c.raw, 0));
    after.SetState(random_test::StateDrawing(c.raw, 0));
    ASSERT_EQ(after.Next(), c.raw) << "the state puts the raw number first";
    const int32_t drawn = random.Range(0, c.span);
    if (c.redrawn) {
      EXPECT_EQ(drawn, after.Range(0, c.span)) << "the next raw number decides";
    } else {
      EXPECT_EQ(drawn, c.kept);
    }
    EXPECT_EQ(random.Next(), after.Next()) << "as many raw numbers used";
  }
}

}  // namespace
