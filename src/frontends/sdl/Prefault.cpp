#include "frontends/sdl/Prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace sdlfront {

std::future<void> PrefaultLater(void* data, size_t bytes) {
  return std::async(std::launch::async, [data, bytes] {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = reinterpret_cast<uintptr_t>(data) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes + page - 1) / page * page;
    // Fails harmlessly on kernels without it (before 5.14): the writes then fault as before.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
  });
}

}  // namespace sdlfront
