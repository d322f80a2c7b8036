#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/SmallObjects.h"

namespace {

// Blocks of every size, live at once, never overlap, keep what is written into them and are aligned
// for any object; freed and asked for again, over many rounds and past a chunk's worth, they still
// do. Sizes past the pool's go to the general allocator the same way.
TEST(SmallObjectsTest, LiveBlocksKeepTheirBytesApartThroughReuse) {
  struct Live {
    unsigned char* at;
    size_t bytes;
    unsigned char mark;
  };
  std::vector<Live> live;
  const auto check = [&] {
    std::vector<std::pair<uintptr_t, uintptr_t>> spans;
    for (const Live& b : live) {
      ASSERT_EQ(reinterpret_cast<uintptr_t>(b.at) % alignof(std::max_align_t), 0u) << b.bytes;
      ASSERT_TRUE(std::all_of(b.at, b.at + b.bytes, [&](unsigned char c) { return c == b.mark; })) << b.bytes;
      spans.emplace_back(reinterpret_cast<uintptr_t>(b.at), reinterpret_cast<uintptr_t>(b.at) + b.bytes);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first);
  };
  unsigned char mark = 0;
  for (int round = 0; round < 40; ++round) {
    for (size_t bytes = 1; bytes <= 1200; bytes += 7) {
      auto* at = static_cast<unsigned char*>(platform::detail::SmallAllocate(bytes));
      std::memset(at, ++mark, bytes);
      live.push_back({at, bytes, mark});
    }
    check();
    // Every other block goes back, so the next round reuses them among live ones.
    std::vector<Live> kept;
    for (size_t i = 0; i < live.size(); ++i) {
      if ((i + static_cast<size_t>(round)) % 2 == 0) {
        platform::detail::SmallFree(live[i].at, live[i].bytes);
      } else {
        kept.push_back(live[i]);
      }
    }
    live = std::move(kept);
  }
  check();
  for (const Live& b : live) platform::detail::SmallFree(b.at, b.bytes);
}

}  // namespace
