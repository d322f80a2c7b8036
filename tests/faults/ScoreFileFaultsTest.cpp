#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FolderEntries.h"
#include "flow/EventHandler.h"
#include "game/GameFixture.h"
#include "records/GameManager.h"
#include "records/LeaderboardDataLoader.h"

namespace fs = std::filesystem;
using platform::LogLevel;

namespace {

// Everything that can stand between the store and its file. Each case starts a store (and the
// menu's best-score reader) over a data folder holding the scores below, puts its fault in the
// way, loses a game, then mends the fault and loses another.
struct ScoreFault {
  const char* name;
  bool needsPermissions = false;      // root ignores file modes
  std::optional<std::string> stored;  // the file when the run starts
  int32_t menuBest;                   // the best score the menu shows
  // Puts the fault in place before the store starts (`folder` is the data folder); `mend` undoes it.
  std::function<void(const fs::path&folder)> make, mend;
  std::vector<std::string> logged;       // fragments of the error lines, up to the first loss
  std::optional<std::string> afterMend;  // the file once mended and lost again; nothing: no file
};

const std::string kStored = "[900,450]";

class ScoreFileFaultsTest : public GameTest {
 protected:
  void TearDown() override {
    if (normalLimit_) ::setrlimit(RLIMIT_FSIZE, &*normalLimit_);
    GameTest::TearDown();
  }

  static void Lose(int32_t total) {
    EventHandler::CallGetPointEvent(total);
    EventHandler::CallGameOverEvent();
  }
  // A file size limit of a few bytes: the kernel cuts the write short and then refuses it.
  void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    normalLimit_ = limit;
    limit.rlim_cur = bytes;
    ::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of the signal
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  void UnlimitFileSize() {
    if (normalLimit_) ::setrlimit(RLIMIT_FSIZE, &*normalLimit_);
    normalLimit_.reset();
  }

  std::optional<rlimit> normalLimit_;
};

TEST_F(ScoreFileFaultsTest, TheGameGoesOnLogsWhatFailedAndNeverLosesTheStoredScores) {
  using FullDisk = platform::Files::FullDisk;
  auto fullDisk = [](FullDisk disk) {
    return [disk](const fs::path&) { platform::Files::SimulateFullDisk(disk); };
  };
  const auto realDisk = [](const fs::path&) { platform::Files::SimulateFullDisk(std::nullopt); };
  const auto noFile = std::nullopt;
  const std::vector<ScoreFault> cases = {
      {.name = "the data folder cannot be made: its parent is a file",
       .stored = noFile,
       .menuBest = 0,
       .make =
           [](const fs::path& folder) {
             fs::remove_all(folder.parent_path());
             std::ofstream(folder.parent_path()) << "a file";
           },
       .mend = [](const fs::path& folder) { fs::remove(folder.parent_path()); },
       .logged = {"排行榜文件写入失败，原有记录未受影响: 无法创建数据目录", "Not a directory"},
       .afterMend = "[130,120]"},
      {.name = "the data folder is a regular file",
       .stored = noFile,
       .menuBest = 0,
       .make =
           [](const fs::path& folder) {
             fs::remove_all(folder);
             std::ofstream(folder) << "a file";
           },
       .mend = [](const fs::path& folder) { fs::remove(folder); },
       .logged = {"无法创建数据目录"},
       .afterMend = "[130,120]"},
      {.name = "a read-only data folder",
       .needsPermissions = true,
       .stored = kStored,
       .menuBest = 900,
       .make = [](const fs::path& f) { ::chmod(f.c_str(), 0555); },
       .mend = [](const fs::path& f) { ::chmod(f.c_str(), 0755); },
       .logged = {"中创建临时文件", "Permission denied"},
       .afterMend = "[900,450,130,120]"},
      {.name = "a full disk: the write cut off part-way",
       .stored = kStored,
       .menuBest = 900,
       .make = fullDisk({.bytesFree = 4}),
       .mend = realDisk,
       .logged = {"排行榜文件写入失败，原有记录未受影响: 写入", "No space left on device"},
       .afterMend = "[900,450,130,120]"},
      {.name = "a full disk at the first byte",
       .stored = kStored,
       .menuBest = 900,
       .make = fullDisk({.bytesFree = 0}),
       .mend = realDisk,
       .logged = {"No space left on device"},
       .afterMend = "[900,450,130,120]"},
      {.name = "a full disk found when flushing",
       .stored = kStored,
       .menuBest = 900,
       .make = fullDisk({.bytesFree = 1 << 20, .atFlush = true}),
       .mend = realDisk,
       .logged = {"No space left on device"},
       .afterMend = "[900,450,130,120]"},
      {.name = "a file size limit",
       .stored = kStored,
       .menuBest = 900,
       .make = [this](const fs::path&) { LimitFileSize(4); },
       .mend = [this](const fs::path&) { UnlimitFileSize(); },
       .logged = {"File too large"},
       .afterMend = "[900,450,130,120]"},
      // The store could not read these: writing its list over them would replace scores it never
      // saw, so it saves nothing over them; once the file reads again, the next loss stores the
      // totals held back as well.
      {.name = "leaderboard.json is a folder",
       .stored = noFile,
       .menuBest = 0,
       .make =
           [](const fs::path& f) {
             fs::create_directories(f / "leaderboard.json");
             std::ofstream(f / "leaderboard.json" / "inside") << "kept";
           },
       .mend = [](const fs::path&) {},
       .logged = {"排行榜文件无法读取，原文件保持不变", "Is a directory", "得分 120 未保存"},
       .afterMend = noFile},
      {.name = "leaderboard.json cannot be read",
       .needsPermissions = true,
       .stored = kStored,
       .menuBest = 0,
       .make = [](const fs::path& f) { ::chmod((f / "leaderboard.json").c_str(), 0); },
       .mend = [](const fs::path& f) { ::chmod((f / "leaderboard.json").c_str(), 0644); },
       .logged = {"排行榜文件无法读取，原文件保持不变", "Permission denied", "得分 120 未保存"},
       .afterMend = "[900,450,130,120]"},
      {.name = "a damaged file that cannot be moved aside",
       .needsPermissions = true,
       .stored = "[900,45",
       .menuBest = 0,
       .make = [](const fs::path& f) { ::chmod(f.c_str(), 0555); },
       .mend = [](const fs::path& f) { ::chmod(f.c_str(), 0755); },
       .logged = {"排行榜文件已损坏，且无法移开，原文件保持不变", "得分 120 未保存"},
       .afterMend = "[130,120]"},
  };
  int n = 0;
  for (const ScoreFault& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && ::geteuid() == 0) continue;  // covered by the executable's run as nobody
    world.reset();
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    const fs::path folder = scratch / ("run" + std::to_string(++n)) / "data";
    fs::create_directories(folder);
    platform::Files::SetDataFolderOverride(folder);
    if (c.stored) std::ofstream(folder / "leaderboard.json", std::ios::binary) << *c.stored;
    c.make(folder);
    const auto entriesBefore = faults::FolderEntries(folder);
    world = std::make_unique<platform::World>();
    log->Clear();

    EXPECT_EQ(LeaderboardDataLoader::GetMaxScore(), c.menuBest) << "the menu shows what it could read";
    GameManager& store = world->CreateObject("GameManager").AddComponent<GameManager>();
    Lose(120);
    EXPECT_EQ(store.score, 120);
    for (const std::string& fragment : c.logged) EXPECT_TRUE(log->ContainsText(fragment)) << fragment;
    for (const auto& line : log->lines()) {
      if (line.level != LogLevel::Error) continue;
      EXPECT_TRUE(line.text.starts_with("排行榜文件") || IsRoutineError(line.text)) << line.text;
    }
    c.mend(folder);
    EXPECT_EQ(faults::FolderEntries(folder), entriesBefore) << "nothing added, moved or left behind";
    if (c.stored) {
      EXPECT_EQ(platform::Files::ReadAllText(folder / "leaderboard.json"), *c.stored) << "byte for byte";
    }

    Lose(130);
    EXPECT_EQ(platform::Files::ReadAllText(folder / "leaderboard.json"), c.afterMend);
  }
}

}  // namespace
