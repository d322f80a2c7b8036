#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include "platform/core/Callback.h"

using platform::Callback;

namespace {

// Counts the copies of itself alive and the calls made to each, so that a callback that loses,
// doubles or mixes up what it keeps shows in the numbers.
struct Counted {
  int* alive;
  int* calls;
  Counted(int* a, int* c) : alive(a), calls(c) { ++*alive; }
  Counted(const Counted& o) : alive(o.alive), calls(o.calls) { ++*alive; }
  Counted(Counted&& o) noexcept : alive(o.alive), calls(o.calls) { ++*alive; }
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --*alive; }
  void operator()() const { ++*calls; }
};

// The same, too large to be kept inside the callback.
struct LargeCounted : Counted {
  using Counted::Counted;
  std::array<char, Callback::kInline + 8> ballast{};
};

template <class F>
void ExpectEveryCopyKeptAndEnded() {
  int alive = 0;
  int calls = 0;
  {
    Callback a = F(&alive, &calls);
    EXPECT_EQ(alive, 1);
    a();
    Callback b = a;  // a copy of its own
    EXPECT_EQ(alive, 2);
    b();
    Callback c = std::move(a);  // takes a's; a is left empty
    EXPECT_EQ(alive, 2);
    EXPECT_FALSE(a);
    EXPECT_THROW(a(), std::bad_function_call);
    c();
    b = c;  // b's own is ended, c's copied
    EXPECT_EQ(alive, 2);
    c = Callback();
    EXPECT_EQ(alive, 1);
    b();
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(calls, 4);
}

// Kept inside or through a std::function, a callable is copied, moved and ended exactly as often
// as std::function would, and every call reaches it.
TEST(CallbackTest, EveryCopyIsCalledAndEndedOnceInsideOrThroughAFunction) {
  static_assert(sizeof(Counted) <= Callback::kInline && sizeof(LargeCounted) > Callback::kInline);
  ExpectEveryCopyKeptAndEnded<Counted>();
  ExpectEveryCopyKeptAndEnded<LargeCounted>();
  int calls = 0;
  const std::function<void()> plain = [&] { ++calls; };
  Callback fromFunction = plain;
  fromFunction();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Callback());
}

}  // namespace
