/*
 * Reads the leaderboard scores afresh on each call and picks the highest, from a path that is
 * filled in on first use and emptied by a statics reset.
 */
#include "records/LeaderboardDataLoader.h"

#include <algorithm>

#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "records/LeaderboardFile.h"

std::string LeaderboardDataLoader::path;

namespace {

const platform::StaticReset kReset([] { LeaderboardDataLoader::path.clear(); });

}  // namespace

const std::string& LeaderboardDataLoader::Path() {
  if (path.empty()) path = LeaderboardFile::DefaultPath();
  return path;
}

std::vector<int32_t> LeaderboardDataLoader::GetScoresFromJsonFile() {
  bool missing = false;
  // A file that can't be read also gives an empty list; only a missing one is reported here.
  auto scores = LeaderboardFile::Read(Path(), &missing).value_or(std::vector<int32_t>{});
  if (missing) platform::Log::Error("文件不存在!");
  return scores;
}

int32_t LeaderboardDataLoader::GetMaxScore() {
  const std::vector<int32_t> scores = GetScoresFromJsonFile();
  if (scores.empty()) {
    platform::Log::Warning("得分列表为空!");
    return 0;
  }
  // Searches the whole list, so the file's order doesn't matter.
  return *std::max_element(scores.begin(), scores.end());
}
