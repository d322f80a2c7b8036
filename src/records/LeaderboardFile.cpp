/*
 * Keeps the scores as one JSON integer array that several running games can share. Read and Store
 * take the lock first and then use ReadExisting, which separates an empty result (scores may be
 * written) from no result (the file must stay untouched). Store merges, sorts and writes while
 * still holding that lock, and MergeCopy parses its copy and hands the scores to Store.
 */
#include "records/LeaderboardFile.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"
#include "platform/util/Log.h"

std::string LeaderboardFile::DefaultPath() {
  return platform::Files::DataFolder().string() + "/leaderboard.json";
}

std::string LeaderboardFile::LockPath(const std::string& path) {
  return path + ".lock";
}

// A null result means the lock was not obtained: Read and Store carry on regardless, while
// RemoveLeftovers stops.
std::unique_ptr<platform::FileLock::Held> LeaderboardFile::Lock(const std::string& path) {
  std::string error;
  auto held = platform::FileLock::Acquire(LockPath(path), &error);
  if (!held) platform::Log::Warning("排行榜锁无法取得，本次读写不加锁: " + error);
  return held;
}

namespace {

// The error code overload turns a failed lookup into false instead of an exception. A bare file
// name has an empty parent path and gives false too.
bool FolderExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ec);
}

}  // namespace

std::optional<std::vector<int32_t>> LeaderboardFile::Read(const std::string& path, bool* missing) {
  if (missing) *missing = false;
  // With no folder there is no file, and nothing to lock in.
  const auto held = FolderExists(path) ? Lock(path) : nullptr;
  if (!platform::Files::Exists(path)) {
    if (missing) *missing = true;
    return std::vector<int32_t>{};
  }
  // No result with `missing` still false tells the caller that the file is there but unreadable.
  return ReadExisting(path);
}

LeaderboardFile::Stored LeaderboardFile::Store(const std::string& path, const std::vector<int32_t>& totals,
                                               std::vector<int32_t>& merged) {
  // The lock file needs the folder; when it cannot be made, the write says why.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const auto held = Lock(path);
  // A damaged file that was moved aside arrives here as an empty list, so the save goes on and
  // starts a new file.
  std::optional<std::vector<int32_t>> read =
      platform::Files::Exists(path) ? ReadExisting(path) : std::vector<int32_t>{};
  merged = read.value_or(std::vector<int32_t>{});
  // Searching the growing list also drops repeats within `totals`: a file of 50, 30 with totals
  // 40, 30, 40 becomes 50, 30, 40, then 50, 40, 30 once sorted.
  for (const int32_t total : totals)
    if (std::find(merged.begin(), merged.end(), total) == merged.end()) merged.push_back(total);
  std::sort(merged.begin(), merged.end(), std::greater<>());
  // Checked only after the merge, so the caller still gets its own totals in `merged`.
  if (!read) return Stored::Unreadable;
  return Write(path, merged) ? Stored::Yes : Stored::WriteFailed;
}

// Takes no lock itself; Store acquires it for the merge.
LeaderboardFile::Stored LeaderboardFile::MergeCopy(const std::string& path, const std::string& copy) {
  std::string error;
  const auto text = platform::Files::ReadAllText(copy, &error);
  std::error_code ec;
  if (!text) {
    platform::Log::Error("排行榜副本无法读取，未合并: " + error);
    std::filesystem::remove(copy, ec);
    return Stored::Unreadable;
  }
  if (auto scores = platform::ParseIntArray(*text)) {
    std::filesystem::remove(copy, ec);
    std::vector<int32_t> merged;
    return Store(path, *scores, merged);
  }
  // Scans from 1 up to the first unused number. A kept file that cannot be read compares unequal
  // to the text and is passed over.
  for (int n = 1; platform::Files::Exists(path + ".damaged-" + std::to_string(n)); ++n) {
    if (platform::Files::ReadAllText(path + ".damaged-" + std::to_string(n)) == text) {
      std::filesystem::remove(copy, ec);  // kept already
      return Stored::Yes;
    }
  }
  // Named after `path`, not `copy`, so the scan above can find it next time.
  const std::string kept = platform::Files::MoveAsideAs(copy, path, &error);
  if (kept.empty()) {
    platform::Log::Error("排行榜副本已损坏，且无法另存: " + error);
    std::filesystem::remove(copy, ec);
    return Stored::Unreadable;
  }
  platform::Log::Error("排行榜副本已损坏，已另存为 " + kept);
  return Stored::Yes;
}

void LeaderboardFile::RemoveLeftovers(const std::string& path) {
  if (!FolderExists(path)) return;
  const auto held = Lock(path);
  // Without the lock a live save's temporary file cannot be told from a dead one's.
  if (!held) return;
  if (const int removed = platform::Files::RemoveLeftoverTemporaries(path); removed > 0)
    platform::Log::Info("已删除 " + std::to_string(removed) + " 个中断的保存留下的临时文件");
}

std::optional<std::vector<int32_t>> LeaderboardFile::ReadExisting(const std::string& path) {
  std::string error;
  const auto text = platform::Files::ReadAllText(path, &error);
  if (!text) {
    platform::Log::Error("排行榜文件无法读取，原文件保持不变，读得出之前不会改写它: " + error);
    return std::nullopt;
  }
  if (auto scores = platform::ParseIntArray(*text)) return *std::move(scores);
  const std::string kept = MoveAside(path, &error);
  if (kept.empty()) {
    // Still at its name: a save would replace the only copy of its text.
    platform::Log::Error("排行榜文件已损坏，且无法移开，原文件保持不变，读得出之前不会改写它: " + error);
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
