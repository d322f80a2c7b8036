#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sdlfront {

// A read-only file handed to SDL as an SDL_RWops that answers from a few pages kept in memory.
// The font is read through one: FreeType reads a glyph's outline in many small pieces, which
// through a plain file handle cost a seek and a read each (tens of thousands at start-up); here
// they cost a copy from a kept page. A memory map serves them as cheaply, but each page it
// touches brings its neighbours in with it (the kernel maps 64 KiB around every fault): three of a
// large font's five megabytes stay resident for the few dozen glyphs the game draws.
class PagedFile {
 public:
  static constexpr size_t kPageSize = 4096;
  static constexpr size_t kKeptPages = 64;
  // Reads this long or longer (a whole table) go straight to the file, past the kept pages.
  static constexpr size_t kDirectRead = 4 * kPageSize;

  // Nothing when the file cannot be opened.
  static std::unique_ptr<PagedFile> Open(const std::string& path);
  ~PagedFile();
  PagedFile(const PagedFile&) = delete;
  PagedFile& operator=(const PagedFile&) = delete;

  // A reader of the file from its start, for SDL to free when done (SDL_RWclose); the file must
  // outlive it. One reader at a time: they share the position.
  SDL_RWops* NewReader();

  // Copies up to `size` bytes from `offset` into `out`; returns how many there were.
  size_t ReadAt(uint64_t offset, void* out, size_t size);

  uint64_t size() const { return size_; }
  uint64_t fileReads() const { return fileReads_; }  // reads the file has served so far

 private:
  struct Page {
    uint64_t number = UINT64_MAX;
    uint64_t lastUsed = 0;
    size_t length = 0;  // short at the end of the file
    std::array<uint8_t, kPageSize> bytes{};
  };

  PagedFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
  const Page* Fetch(uint64_t number);
  size_t ReadFile(uint64_t offset, void* out, size_t size);

  static Sint64 SizeOf(SDL_RWops* rw);
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence);
  static size_t Read(SDL_RWops* rw, void* out, size_t size, size_t count);
  static size_t Write(SDL_RWops* rw, const void* in, size_t size, size_t count);
  static int Close(SDL_RWops* rw);

  int fd_;
  uint64_t size_;
  uint64_t position_ = 0;
  uint64_t clock_ = 0;
  uint64_t fileReads_ = 0;
  std::vector<Page> pages_;  // at most kKeptPages; the least recently used is replaced
};

}  // namespace sdlfront
