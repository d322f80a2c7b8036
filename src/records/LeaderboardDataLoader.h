#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads the leaderboard file afresh for whoever needs the stored scores outside a game (the menu's
// best score). Static members only.
class LeaderboardDataLoader {
 public:
  LeaderboardDataLoader() = delete;

  // The data folder followed by "/leaderboard.json"; set on first use (and again after a reset).
  static std::string path;

  // The file's scores in file order; a missing file logs "文件不存在!" and gives an empty list.
  static std::vector<int32_t> GetScoresFromJsonFile();
  // The largest stored score; an empty list logs "得分列表为空!" and gives 0.
  static int32_t GetMaxScore();

 private:
  static const std::string& Path();
};
