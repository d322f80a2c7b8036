#pragma once

#include <cstdint>

namespace bench {

// How many times the global allocator has been asked for memory in this process so far. The
// benchmark binary replaces operator new to count; differences around a piece of code give its
// allocations.
uint64_t AllocationCount();

// The allocations per call of `fn`, averaged over `calls` calls.
template <class Fn>
double AllocationsPerCall(Fn&& fn, int calls) {
  const uint64_t before = AllocationCount();
  for (int i = 0; i < calls; ++i) fn();
  return static_cast<double>(AllocationCount() - before) / calls;
}

}  // namespace bench
