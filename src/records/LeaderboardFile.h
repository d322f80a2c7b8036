#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The leaderboard file: the totals of lost games, a compact JSON array of integers in the data
// folder. The store and the best-score reader share these steps.
class LeaderboardFile {
 public:
  // The data folder followed by "/leaderboard.json".
  static std::string DefaultPath();

  // The scores of the file at `path`, which exists, in file order. A file that does not hold a JSON
  // array of 32-bit integers is logged as an error and moved aside under a name of its own, so its
  // text is kept and the next save starts a fresh file; the result is then empty. A file that
  // cannot be read at all (a folder, no permission, a read error) may hold good scores: it is
  // logged as an error and left where it is, as is a damaged one that cannot be moved aside; the
  // result is then nothing, and the caller must not save over it.
  static std::optional<std::vector<int32_t>> ReadExisting(const std::string& path);

  // Replaces the file's whole content with `scores`, compact. A failure is logged as an error and
  // leaves the previous file as it was.
  static bool Write(const std::string& path, const std::vector<int32_t>& scores);

  // Renames `path` to "<path>.damaged-N" for the smallest N whose name is free, never replacing
  // a file; the new name, or empty when the rename failed (and `error` says why).
  static std::string MoveAside(const std::string& path, std::string* error = nullptr);
};
