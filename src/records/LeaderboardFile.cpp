#include "records/LeaderboardFile.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>

#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"
#include "platform/util/Log.h"

std::string LeaderboardFile::DefaultPath() {
  return platform::Files::DataFolder().string() + "/leaderboard.json";
}

std::vector<int32_t> LeaderboardFile::ReadExisting(const std::string& path) {
  if (const auto text = platform::Files::ReadAllText(path))
    if (auto scores = platform::ParseIntArray(*text)) return *std::move(scores);
  std::string error;
  const std::string kept = MoveAside(path, &error);
  if (kept.empty()) {
    platform::Log::Error("排行榜文件已损坏，且无法移开: " + error);
  } else {
    platform::Log::Error("排行榜文件已损坏，已另存为 " + kept);
  }
  return {};
}

bool LeaderboardFile::Write(const std::string& path, const std::vector<int32_t>& scores) {
  std::string error;
  if (platform::Files::WriteAllText(path, platform::WriteIntArray(scores), &error)) return true;
  platform::Log::Error("排行榜文件写入失败: " + error);
  return false;
}

std::string LeaderboardFile::MoveAside(const std::string& path, std::string* error) {
  // RENAME_NOREPLACE makes "is the name free" and "take it" one step, so nothing kept earlier is lost.
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = path + ".damaged-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) {
      if (error) *error = path + ": " + std::strerror(errno);
      return {};
    }
  }
  if (error) *error = path + ": 备份名称已用完";
  return {};
}
