#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

// settings.json in the data folder: one JSON object whose top-level keys belong to different parts
// of the game. Each part reads the keys it owns and keeps every key it does not know.
class SettingsFile {
 public:
  // The object stored at `path`. A missing file gives an empty object. A file that is not a
  // JSON object is logged as an error, moved aside as "<path>.damaged-N" (like a damaged
  // leaderboard) and an empty object returned.
  static nlohmann::json Read(const std::filesystem::path& path);
  // Reads the stored object again, sets each top-level key of `changes` over it, and writes
  // the whole object with Files::WriteAllText (whole or not at all). False, logged, on failure.
  static bool Update(const std::filesystem::path& path, const nlohmann::json& changes);
};

}  // namespace platform
