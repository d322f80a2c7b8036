#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

// The player's settings: one JSON object in one file, of which each part of the game owns some
// keys and keeps every key it does not know.
class SettingsFile {
 public:
  // The object stored at `path`. A missing file gives an empty object. A file that is not a
  // JSON object is logged as an error, moved aside as "<path>.damaged-N" (like a damaged
  // leaderboard) and an empty object returned. A file that cannot be read is logged and left alone.
  static nlohmann::json Read(const std::filesystem::path& path);
  // Reads the stored object again, sets each top-level key of `changes` over it, and writes
  // the whole object with Files::WriteAllText (whole or not at all). False, logged, on failure,
  // and when a file that is there cannot be read (writing would lose the keys it holds).
  static bool Update(const std::filesystem::path& path, const nlohmann::json& changes);
};

}  // namespace platform
