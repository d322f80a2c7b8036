#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace faults {

// The names in `folder`, sorted: compared before and after a run, nothing may be added, moved or
// left behind. The leaderboard's lock file is left out: it is made on first use and stays, by
// design. An unreadable folder lists as empty.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().filename() != "leaderboard.json.lock") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace faults
