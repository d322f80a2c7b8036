#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace sdlfront {

// A file mapped read-only into memory. The font is read through one: FreeType reads a glyph's
// outline in many small pieces, which through a file handle cost a seek and a read each (tens of
// thousands at start-up); from memory they cost nothing, and only the pages touched are resident.
class MappedFile {
 public:
  // Nothing when the file cannot be opened or mapped.
  static std::unique_ptr<MappedFile> Open(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  MappedFile(void* data, size_t size) : data_(data), size_(size) {}
  void* data_;
  size_t size_;
};

}  // namespace sdlfront
