#include "platform/core/SmallObjects.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SIJI_SMALL_OBJECTS_PASS_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIJI_SMALL_OBJECTS_PASS_THROUGH 1
#endif
#endif

namespace platform::detail {
#ifndef SIJI_SMALL_OBJECTS_PASS_THROUGH
namespace {

constexpr std::size_t kStep = 16;                   // blocks are multiples of this, so aligned to it
constexpr std::size_t kLargest = 1024;              // larger requests go to the general allocator
constexpr std::size_t kChunk = 64 * 1024;           // bytes taken from the general allocator at once
constexpr std::size_t kClasses = kLargest / kStep;  // class k holds blocks of (k + 1) * kStep bytes

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> free{};
  char* rest = nullptr;  // the uncut part of the latest chunk
  std::size_t restBytes = 0;
};

// Never given back: the blocks are reused for the whole run. Nothing to destroy, so the objects
// that statics still hold at exit can be freed after it.
Pool& ThePool() {
  static Pool pool;
  return pool;
}

std::size_t ClassOf(std::size_t bytes) {
  return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace
#endif

void* SmallAllocate(std::size_t bytes) {
#ifdef SIJI_SMALL_OBJECTS_PASS_THROUGH
  return ::operator new(bytes);
#else
  if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  Pool& pool = ThePool();
  const std::size_t k = ClassOf(bytes);
  if (FreeBlock* block = pool.free[k]) {
    pool.free[k] = block->next;
    return block;
  }
  const std::size_t size = (k + 1) * kStep;
  if (pool.restBytes < size) {
    // What is left of the chunk goes to the free lists of the sizes it still fits.
    while (pool.restBytes >= kStep) {
      const std::size_t piece = pool.restBytes < kLargest ? pool.restBytes / kStep * kStep : kLargest;
      SmallFree(pool.rest, piece);
      pool.rest += piece;
      pool.restBytes -= piece;
    }
    pool.rest = static_cast<char*>(::operator new(kChunk));
    pool.restBytes = kChunk;
  }
  void* block = pool.rest;
  pool.rest += size;
  pool.restBytes -= size;
  return block;
#endif
}

void SmallFree(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
  if (!block) return;
#ifdef SIJI_SMALL_OBJECTS_PASS_THROUGH
  ::operator delete(block);
#else
  if (bytes == 0 || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  const std::size_t k = ClassOf(bytes);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[k];
  pool.free[k] = freed;
#endif
}

}  // namespace platform::detail
