/*
 * Opens a file just long enough to map all of it read-only; the returned object owns the mapping
 * and its destructor removes it.
 */
#include "frontends/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sdlfront {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* data = MAP_FAILED;
  // mmap rejects a zero length, so an empty file stays at MAP_FAILED and yields null.
  if (fstat(fd, &st) == 0 && st.st_size > 0)
    data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);  // the mapping stays valid without the descriptor
  if (data == MAP_FAILED) return nullptr;
  return std::unique_ptr<MappedFile>(new MappedFile(data, static_cast<size_t>(st.st_size)));
}

MappedFile::~MappedFile() {
  munmap(data_, size_);
}

}  // namespace sdlfront
