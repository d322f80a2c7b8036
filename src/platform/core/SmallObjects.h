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

}  // namespace platform::detail
