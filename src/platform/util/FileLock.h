#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// An advisory lock between the processes that share a data folder, named by a lock file: whoever
// reads a file there, merges into it and writes it back takes the lock first, so no two of them
// interleave. The desktop takes it with flock; a build that runs one game at a time in one thread
// may supply a lock of its own, or none.
class FileLock {
 public:
  // A taken lock; dropping it lets the next process in.
  class Held {
   public:
    virtual ~Held() = default;
  };
  // Takes the lock named by `lockFile`, waiting for as long as another process holds it. Nothing
  // when it cannot be taken (then `error` says why).
  using Provider =
      std::function<std::unique_ptr<Held>(const std::filesystem::path& lockFile, std::string* error)>;

  // Waits until this process holds the lock named by `lockFile` (its file is made when missing, and
  // never removed: a removed lock file would let two processes hold "the" lock at once). Nothing
  // when the lock cannot be taken, and `error` says why. Not reentrant: a process that holds a lock
  // must not ask for it again.
  static std::unique_ptr<Held> Acquire(const std::filesystem::path& lockFile, std::string* error = nullptr);

  // Replaces how locks are taken (the desktop's flock by default); a null provider takes no lock at
  // all and every Acquire succeeds.
  static void SetProvider(Provider provider);
  // The desktop's flock provider, which the default is; for resets and for tests.
  static Provider DesktopProvider();
};

}  // namespace platform
