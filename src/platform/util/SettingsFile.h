#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace platform {

// The player's settings: one JSON object in a file, of which each part of the game owns some
// top-level keys. Every key a part does not know is kept, so parts never undo each other.
class SettingsFile {
 public:
  // The object stored at `path`. A missing file gives an empty object. A file that is not a
  // JSON object is logged as an error, moved aside as "<path>.damaged-N" (like a damaged
  // leaderboard) and an empty object returned. A file that cannot be read at all (a folder, no
  // permission) is logged and left where it is; the result is then an empty object too.
  static nlohmann::json Read(const std::filesystem::path& path);
  // Reads the stored object again, sets each top-level key of `changes` over it, and writes
  // the whole object with Files::WriteAllText (whole or not at all). False, logged, on failure,
  // which includes a stored file that exists but cannot be read: writing then would drop its keys.
  static bool Update(const std::filesystem::path& path, const nlohmann::json& changes);
};

}  // namespace platform
