#include "platform/util/Flock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

class Flocked final : public FileLock::Held {
 public:
  explicit Flocked(int fd) : fd_(fd) {}
  ~Flocked() override { ::close(fd_); }  // closing the descriptor releases the lock
  Flocked(const Flocked&) = delete;
  Flocked& operator=(const Flocked&) = delete;

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<FileLock::Held> TakeFlock(const std::filesystem::path& lockFile, std::string* error) {
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // A folder this user may not write in may still hold a lock file someone else made.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    const int code = errno;
    if (error) *error = lockFile.string() + ": " + std::strerror(code);
    return nullptr;
  }
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int code = errno;
    ::close(fd);
    if (error) *error = lockFile.string() + ": " + std::strerror(code);
    return nullptr;
  }
  return std::make_unique<Flocked>(fd);
}

}  // namespace platform
