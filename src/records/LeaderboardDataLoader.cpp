/*
 * Each call reads the leaderboard file again and keeps only the path between calls, so scores
 * saved in the meantime are seen.
 */
#include "records/LeaderboardDataLoader.h"

#include <algorithm>

#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "records/LeaderboardFile.h"

std::string LeaderboardDataLoader::path;

namespace {

const platform::StaticReset kReset([] { LeaderboardDataLoader::path.clear(); });

}  // namespace

const std::string& LeaderboardDataLoader::Path() {
  // An empty path means not worked out yet.
  if (path.empty()) path = LeaderboardFile::DefaultPath();
  return path;
}

std::vector<int32_t> LeaderboardDataLoader::GetScoresFromJsonFile() {
  if (!platform::Files::Exists(Path())) {
    platform::Log::Error("文件不存在!");
    return {};
  }
  // An unreadable file also becomes an empty list here, so GetMaxScore gives 0 for it.
  return LeaderboardFile::ReadExisting(Path()).value_or(std::vector<int32_t>{});
}

int32_t LeaderboardDataLoader::GetMaxScore() {
  const std::vector<int32_t> scores = GetScoresFromJsonFile();
  if (scores.empty()) {
    platform::Log::Warning("得分列表为空!");
    return 0;
  }
  // Scans the whole list, since nothing here checks that the file is sorted.
  return *std::max_element(scores.begin(), scores.end());
}
