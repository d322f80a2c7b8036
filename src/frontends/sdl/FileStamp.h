#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sdlfront {

// What tells a file's content apart well enough for a cache made from it: its size and its
// modification time (in the file clock's own units, compared, never shown).
struct FileStamp {
  uintmax_t size = 0;
  long long time = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Nothing for a missing file or one that is not a regular file.
inline std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  const auto time = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return FileStamp{size, static_cast<long long>(time.time_since_epoch().count())};
}

}  // namespace sdlfront
