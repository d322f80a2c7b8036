/*
 * Tests how GameManagers loads the level table from the Level.json resource. A load is requested
 * by the component's start or by ReadTable and completes on a later step, so the tests step the
 * world before reading levelData. A valid table is stored and logs one line per entry, while a
 * missing or malformed one leaves levelData empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "records/GameManagers.h"

using platform::LogLevel;

namespace {

class LevelTableTest : public GameTest {
 protected:
  // Only creates the component; its start, and with it the first request, waits for the next step.
  GameManagers& AddLoader() { return world->CreateObject("GameManagers").AddComponent<GameManagers>(); }
  // Matches the exact text at Info level, so warnings and other messages are not counted.
  int EntryLines() const {
    int n = 0;
    for (const auto& line : log->lines()) n += line.level == LogLevel::Info && line.text == "LevelItem";
    return n;
  }
};

TEST_F(LevelTableTest, TheShippedTableLoadsOnTheFrameAfterStartAndListsTheTenLevelTargets) {
  GameManagers& loader = AddLoader();
  Step();  // start: the load is requested
  EXPECT_FALSE(loader.levelData.has_value());
  EXPECT_EQ(EntryLines(), 0);
  Step();
  ASSERT_TRUE(loader.levelData.has_value());
  std::vector<int32_t> levels, targets;
  for (const LevelItem& item : loader.levelData->levelDataList) {
    levels.push_back(item.levelId);
    targets.push_back(item.progressId);
  }
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(targets, (std::vector<int32_t>{1, 9, 27, 59, 109, 181, 279, 407, 569, 769}));
  EXPECT_EQ(EntryLines(), 10);
  EXPECT_EQ(static_cast<int>(log->lines().size()), 10) << "one line per entry and nothing else";
}

// Both optionals separate absent from empty: no file differs from an unusable one, and entries of
// 0 means a valid table with an empty list, not a missing table.
struct TableCase {
  const char* name;
  std::optional<std::string> file;
  std::optional<size_t> entries;  // none: no table
  const char* warning;
};

TEST_F(LevelTableTest, OnlyALevelTableIsKeptAndEachEntryLogsOneLine) {
  // A complete entry as the rows' building block. The extra-key row uses entry.substr(1) to drop
  // the opening brace and put another key in front.
  const std::string entry =
      R"({"id":1,"levelId":1,"progressId":1,"createTime":0,"zombieType":0,"bornPos":0})";
  const char* missing = "关卡表 Level 不存在!";
  const char* notATable = "关卡表 Level 不是关卡数据!";
  const std::vector<TableCase> cases = {
      {"missing", std::nullopt, std::nullopt, missing},
      {"empty", R"({"levelDataList":[]})", 0, nullptr},
      {"two entries", R"({"levelDataList":[)" + entry + "," + entry + "]}", 2, nullptr},
      {"an extra key", R"({"levelDataList":[{"note":"x",)" + entry.substr(1) + "]}", 1, nullptr},
      {"an array", "[" + entry + "]", std::nullopt, notATable},
      {"null", "null", std::nullopt, notATable},
      {"no list", R"({"levels":[]})", std::nullopt, notATable},
      {"an entry lacks a field", R"({"levelDataList":[{"id":1,"levelId":1,"progressId":1}]})", std::nullopt,
       notATable},
      {"a fraction",
       R"({"levelDataList":[{"id":1,"levelId":1,"progressId":1.5,"createTime":0,"zombieType":0,"bornPos":0}]})",
       std::nullopt, notATable},
      {"out of range",
       R"({"levelDataList":[{"id":2147483648,"levelId":1,"progressId":1,"createTime":0,"zombieType":0,"bornPos":0}]})",
       std::nullopt, notATable},
      {"cut short", R"({"levelDataList":[)" + entry, std::nullopt, notATable},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseEmptyResources();
    // Removes what the previous row wrote, so the row without a file really finds none; removing
    // an absent file is no error.
    std::filesystem::remove(scratch / "resources" / "Level.json");
    if (c.file) WriteResource("Level.json", *c.file);
    log->Clear();
    GameManagers& loader = AddLoader();
    // One frame for start to request the load and one for it to complete.
    Step(2);
    ASSERT_EQ(loader.levelData.has_value(), c.entries.has_value());
    if (c.entries) {
      EXPECT_EQ(loader.levelData->levelDataList.size(), *c.entries);
    }
    // A rejected table logs no entry at all: the row cut short contains one complete entry, yet 0
    // lines are expected.
    EXPECT_EQ(EntryLines(), static_cast<int>(c.entries.value_or(0)));
    EXPECT_EQ(log->Count(LogLevel::Warning), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(log->Contains(LogLevel::Warning, c.warning));
    }
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
  }
}

TEST_F(LevelTableTest, LoadsRunIndependentlyAndTheLaterCompletionWins) {
  const std::string entry =
      R"({"id":1,"levelId":1,"progressId":1,"createTime":0,"zombieType":0,"bornPos":0})";
  WriteResource("Level.json", R"({"levelDataList":[)" + entry + "," + entry + "]}");
  GameManagers& loader = AddLoader();
  Step();  // start requests the two-entry table
  // The pending load keeps the two entries it was requested with although the file changes before
  // it completes, which gives 2 + 1 = 3 lines below.
  WriteResource("Level.json", R"({"levelDataList":[)" + entry + "]}");
  loader.ReadTable();
  Step();
  ASSERT_TRUE(loader.levelData.has_value());
  EXPECT_EQ(loader.levelData->levelDataList.size(), 1u) << "the later load completed last";
  EXPECT_EQ(EntryLines(), 3) << "both loads logged their entries";

  std::filesystem::remove(scratch / "resources" / "Level.json");
  loader.ReadTable();
  // One step is enough here, since the component has already started and ReadTable made the
  // request directly.
  Step();
  EXPECT_FALSE(loader.levelData.has_value()) << "a load that finds nothing clears the table";
}

}  // namespace
