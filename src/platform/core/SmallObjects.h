#pragma once

#include <cstddef>

namespace platform::detail {

// Memory for the scene's objects, components and lifetime tokens: a deal makes and drops them by
// the hundred, which the general allocator serves slowly once its per-size caches run dry. Blocks are
// kept on free lists by size, sixteen bytes apart; larger requests go to the general allocator.
// Like the objects themselves, used by one thread at a time. The sanitizer build passes every
// request to the general allocator, so that it still sees each object's use after its end.
void* SmallAllocate(std::size_t bytes);
void SmallFree(void* block, std::size_t bytes) noexcept;

// The same memory for a standard container: an object's lists of children and components are made
// and dropped with it, and are mostly a few pointers long.
template <class T>
struct SmallAllocator {
  using value_type = T;

  SmallAllocator() = default;
  template <class U>
  SmallAllocator(const SmallAllocator<U>&) noexcept {}  // NOLINT: rebinding, as containers do

  T* allocate(std::size_t n) { return static_cast<T*>(SmallAllocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { SmallFree(block, n * sizeof(T)); }

  template <class U>
  bool operator==(const SmallAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform::detail
