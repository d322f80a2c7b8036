#pragma once

#include <cstddef>
#include <future>

namespace sdlfront {

// Makes the memory pages under `bytes` bytes at `data` resident, on a thread of its own, without
// writing to them. The first write to a page of fresh shared memory (the window's picture, as the
// software renderer's display server hands it over) stops to have the page allocated and cleared:
// two milliseconds for a 540 x 960 window, on the way to the first frame, which the thread spends
// while the frame is being prepared. The future is ready when it is done (or could not be done).
std::future<void> PrefaultLater(void* data, size_t bytes);

}  // namespace sdlfront
