/*
 * Serves reads of one open file through SDL's reader callbacks. Read hands the shared position to
 * ReadAt, which goes straight to the file for long requests and otherwise copies piece by piece
 * from pages that Fetch finds or loads. Seek moves only the position and touches no disk. The
 * callbacks that need the file recover it from the pointer NewReader stored in the SDL_RWops.
 */
#include "frontends/sdl/PagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sdlfront {

std::unique_ptr<PagedFile> PagedFile::Open(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Only a regular file has an st_size that ReadAt can clip to.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::unique_ptr<PagedFile> file(new PagedFile(fd, static_cast<uint64_t>(st.st_size)));
  file->pages_.reserve(kKeptPages);  // pages stay where they are
  return file;
}

PagedFile::~PagedFile() {
  close(fd_);
}

// pread may deliver less than asked, so this loops until the request is full, the file ends or an
// error occurs; the last two show only as a short count.
size_t PagedFile::ReadFile(uint64_t offset, void* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n =
        pread(fd_, static_cast<uint8_t*>(out) + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ++fileReads_;
  return done;
}

const PagedFile::Page* PagedFile::Fetch(uint64_t number) {
  ++clock_;
  for (Page& page : pages_)
    if (page.number == number) {
      page.lastUsed = clock_;
      return &page;
    }
  Page* page = nullptr;
  if (pages_.size() < kKeptPages) {
    page = &pages_.emplace_back();
  } else {
    // All slots are taken: the page with the oldest clock stamp is overwritten in place.
    page = &*std::min_element(pages_.begin(), pages_.end(),
                              [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
  }
  page->number = number;
  page->lastUsed = clock_;
  page->length = ReadFile(number * kPageSize, page->bytes.data(), kPageSize);
  return page;
}

size_t PagedFile::ReadAt(uint64_t offset, void* out, size_t size) {
  if (offset >= size_) return 0;
  size = static_cast<size_t>(std::min<uint64_t>(size, size_ - offset));
  if (size >= kDirectRead) return ReadFile(offset, out, size);
  size_t done = 0;
  while (done < size) {
    const uint64_t at = offset + done;
    const Page* page = Fetch(at / kPageSize);
    // Ten bytes at offset 4090 take 6 from page 0, then 4 from the start of page 1.
    const size_t within = static_cast<size_t>(at % kPageSize);
    // A page cut short ends the copy; going on would wrap the unsigned subtraction below.
    if (within >= page->length) break;
    const size_t n = std::min(size - done, page->length - within);
    std::memcpy(static_cast<uint8_t*>(out) + done, page->bytes.data() + within, n);
    done += n;
  }
  return done;
}

SDL_RWops* PagedFile::NewReader() {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = &PagedFile::SizeOf;
  rw->seek = &PagedFile::Seek;
  rw->read = &PagedFile::Read;
  rw->write = &PagedFile::Write;
  rw->close = &PagedFile::Close;
  rw->hidden.unknown.data1 = this;
  position_ = 0;
  return rw;
}

Sint64 PagedFile::SizeOf(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<PagedFile*>(rw->hidden.unknown.data1)->size_);
}

Sint64 PagedFile::Seek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* file = static_cast<PagedFile*>(rw->hidden.unknown.data1);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR)
    base = static_cast<Sint64>(file->position_);
  else if (whence == RW_SEEK_END)
    base = static_cast<Sint64>(file->size_);
  else if (whence != RW_SEEK_SET)
    return SDL_SetError("PagedFile: unknown seek origin");
  // Seeking past the end is allowed: ReadAt then returns 0.
  if (base + offset < 0) return SDL_SetError("PagedFile: seek before the start");
  file->position_ = static_cast<uint64_t>(base + offset);
  return static_cast<Sint64>(file->position_);
}

size_t PagedFile::Read(SDL_RWops* rw, void* out, size_t size, size_t count) {
  auto* file = static_cast<PagedFile*>(rw->hidden.unknown.data1);
  if (size == 0 || count == 0) return 0;
  const size_t got = file->ReadAt(file->position_, out, size * count);
  file->position_ += got;
  // Counts whole items, while the position moves by bytes: with 10 bytes left, three items of 4
  // return 2.
  return got / size;
}

size_t PagedFile::Write(SDL_RWops* /*rw*/, const void* /*in*/, size_t /*size*/, size_t /*count*/) {
  SDL_SetError("PagedFile: read-only");
  return 0;
}

// Frees only the reader; the descriptor stays open until the PagedFile is destroyed.
int PagedFile::Close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace sdlfront
