#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FolderEntries.h"
#include "PlayToALoss.h"
#include "game/GameFixture.h"
#include "platform/util/JsonInts.h"

namespace fs = std::filesystem;

namespace {

const std::string kStored = "[900,450]";

// What becomes of the stored scores.
enum class Scores {
  Untouched,    // leaderboard.json byte for byte as it was
  GainTheLoss,  // the lost game's total merged in
  NeverAFile,   // there is none, before or after
};

// One thing wrong at start-up. The real executable is played headless from the menu to a lost
// game (or as far as it gets), over a data folder that holds two stored scores.
struct StartupFault {
  const char* name;
  // Breaks the run: `assets` is a private copy of the game's assets folder, `data` the data folder.
  std::function<void(const fs::path& assets, const fs::path& data)> make;
  std::vector<std::string> logged;  // fragments of the lines that say what is wrong
  bool readOnly = false;            // a read-only folder: run as an unprivileged user under root
  bool dataFolderBlocked = false;   // the data folder sits under a regular file
  bool playable = true;             // a game can be played to its loss
  Scores scores = Scores::Untouched;
};

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class StartupFaultsTest : public GameTest {
 protected:
  // The user to run the game as, so a read-only folder is read-only for it.
  std::vector<std::string> AsUser(bool unprivileged) const {
    if (!unprivileged || ::geteuid() != 0) return {};
    return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
};

TEST_F(StartupFaultsTest, TheGameStartsSaysWhatIsWrongAndKeepsTheStoredScores) {
  const std::vector<StartupFault> cases = {
      {.name = "the data folder cannot be made",
       .make = [](const fs::path&, const fs::path& data) { Write(data.parent_path(), "a file"); },
       .logged = {"文件不存在!", "排行榜文件写入失败，原有记录未受影响: 无法创建数据目录",
                  "设置文件写入失败，原有设置未受影响: 无法创建数据目录"},
       .dataFolderBlocked = true,
       .scores = Scores::NeverAFile},
      {.name = "a read-only data folder",
       .make = [](const fs::path&, const fs::path& data) { ::chmod(data.c_str(), 0555); },
       .logged = {"排行榜文件写入失败，原有记录未受影响", "Permission denied"},
       .readOnly = true},
      {.name = "leaderboard.json is a folder",
       .make =
           [](const fs::path&, const fs::path& data) {
             fs::remove(data / "leaderboard.json");
             fs::create_directories(data / "leaderboard.json");
           },
       .logged = {"排行榜文件无法读取，原文件保持不变", "未保存"},
       .scores = Scores::NeverAFile},
      {.name = "no card table",
       .make = [](const fs::path& assets, const fs::path&) { fs::remove(assets / "poker.txt"); },
       .logged = {"Failed to load the poker data from Resources.", "牌表只有 0 张牌"},
       .playable = false},
      {.name = "a damaged card table",
       .make = [](const fs::path& assets,
                  const fs::path&) { Write(assets / "poker.txt", "0 2 1 1 0\n0 3 x 1 0\n"); },
       .logged = {"资源 poker 第 2 行第 3 列不是整数", "牌表只有 1 张牌"},
       .playable = false},
      {.name = "no hand-type table",
       .make = [](const fs::path& assets, const fs::path&) { fs::remove(assets / "suit.txt"); },
       .logged = {"Failed to load the suit data from Resources.", "缺少 11 种牌型"},
       .scores = Scores::GainTheLoss},
      {.name = "a damaged hand-type table",
       .make = [](const fs::path& assets,
                  const fs::path&) { Write(assets / "suit.txt", "同心协力 100 10\nx\n"); },
       .logged = {"资源 suit 第 2 行只有 1 列", "缺少 10 种牌型"},
       .scores = Scores::GainTheLoss},
      {.name = "no level table",
       .make = [](const fs::path& assets, const fs::path&) { fs::remove(assets / "Level.json"); },
       .logged = {"关卡表 Level 不存在!"},
       .scores = Scores::GainTheLoss},
      {.name = "a damaged level table",
       .make = [](const fs::path& assets,
                  const fs::path&) { Write(assets / "Level.json", "{\"levelDataList\":["); },
       .logged = {"关卡表 Level 不是关卡数据!"},
       .scores = Scores::GainTheLoss},
  };
  int n = 0;
  for (const StartupFault& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path run = scratch / ("run" + std::to_string(++n));
    const fs::path assets = run / "assets";
    const fs::path data = c.dataFolderBlocked ? run / "blocker" / "siji" : run / "data";
    fs::create_directories(run);
    fs::copy(SIJI_ASSETS_DIR, assets, fs::copy_options::recursive);
    if (!c.dataFolderBlocked) {
      fs::create_directories(data);
      Write(data / "leaderboard.json", kStored);
    }
    c.make(assets, data);
    if (c.readOnly) {  // the unprivileged user must reach it
      ::chmod(scratch.c_str(), 0755);
      ::chmod(run.c_str(), 0755);
    }
    const auto entriesBefore = faults::FolderEntries(data);

    std::vector<std::string> args = AsUser(c.readOnly);
    for (const std::string& a :
         {std::string(SIJI_EXE), std::string("--headless"), std::string("--seed"), std::string("3"),
          std::string("--assets"), assets.string(), std::string("--data-dir"), data.string()})
      args.push_back(a);
    const faults::Played played = faults::PlayToALoss(args);
    ::chmod(data.c_str(), 0755);

    EXPECT_EQ(played.exitCode, 0);
    for (const std::string& fragment : c.logged) EXPECT_TRUE(faults::Logged(played, fragment)) << fragment;
    // Every error line is one a healthy run writes or one that names this fault; an error that a
    // step did not expect shows as "异常 <where>: <what>".
    for (const auto& line : played.log) {
      const std::string text = line["text"];
      if (line["level"] != "error" || IsRoutineError(text)) continue;
      EXPECT_TRUE(std::any_of(c.logged.begin(), c.logged.end(),
                              [&](const std::string& f) { return text.find(f) != std::string::npos; }))
          << "unexpected error line: " << text;
    }
    EXPECT_EQ(played.dealt, c.playable);
    EXPECT_EQ(played.lost, c.playable) << "a game is played to its end";

    // The first scored play ends the first-game guide, which the settings file keeps where it can.
    auto entries = faults::FolderEntries(data);
    std::erase(entries, "settings.json");
    EXPECT_EQ(entries, entriesBefore) << "nothing moved aside or left behind";
    const auto file = platform::Files::ReadAllText(data / "leaderboard.json");
    switch (c.scores) {
      case Scores::Untouched:
        EXPECT_EQ(file, kStored) << "byte for byte";
        break;
      case Scores::NeverAFile:
        EXPECT_FALSE(file.has_value());
        break;
      case Scores::GainTheLoss: {
        std::vector<int32_t> expected{900, 450};
        if (std::find(expected.begin(), expected.end(), played.total) == expected.end())
          expected.push_back(played.total);
        std::sort(expected.rbegin(), expected.rend());
        EXPECT_EQ(file, platform::WriteIntArray(expected));
        break;
      }
    }
    if (c.dataFolderBlocked) {
      EXPECT_EQ(platform::Files::ReadAllText(run / "blocker"), "a file");
    }
  }
}

}  // namespace
