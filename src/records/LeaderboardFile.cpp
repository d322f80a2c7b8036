#include "records/LeaderboardFile.h"

#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"
#include "platform/util/Log.h"

std::string LeaderboardFile::DefaultPath() {
  return platform::Files::DataFolder().string() + "/leaderboard.json";
}

std::optional<std::vector<int32_t>> LeaderboardFile::ReadExisting(const std::string& path) {
  std::string error;
  const auto text = platform::Files::ReadAllText(path, &error);
  if (!text) {
    platform::Log::Error("排行榜文件无法读取，原文件保持不变，本次运行不会改写它: " + error);
    return std::nullopt;
  }
  if (auto scores = platform::ParseIntArray(*text)) return *std::move(scores);
  const std::string kept = MoveAside(path, &error);
  if (kept.empty()) {
    // Still at its name: a save would replace the only copy of its text.
    platform::Log::Error("排行榜文件已损坏，且无法移开，原文件保持不变，本次运行不会改写它: " + error);
    return std::nullopt;
  }
  platform::Log::Error("排行榜文件已损坏，已另存为 " + kept);
  return std::vector<int32_t>{};
}

bool LeaderboardFile::Write(const std::string& path, const std::vector<int32_t>& scores) {
  std::string error;
  if (platform::Files::WriteAllText(path, platform::WriteIntArray(scores), &error)) return true;
  platform::Log::Error("排行榜文件写入失败，原有记录未受影响: " + error);
  return false;
}

std::string LeaderboardFile::MoveAside(const std::string& path, std::string* error) {
  return platform::Files::MoveAside(path, error);
}
