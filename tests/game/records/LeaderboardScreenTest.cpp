/*
 * Drives a leaderboard screen through a small hand-built scene, with the scores coming from a JSON
 * file in the test's data folder. A test writes that file, builds the scene with the screen
 * hidden, opens the screen and reads back the rows left active. The lost-game panel is replaced by
 * a counter, so what the back button asks of it can be checked without any movement.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "levels/JiesuanLoss.h"
#include "platform/util/Files.h"
#include "presentation/Tools.h"
#include "records/GameManager.h"
#include "records/Rank.h"
#include "records/ScoreRecord.h"

namespace {

// Counts the slides the back button asks of the lost-game panel.
struct LossPanelDouble : JiesuanLoss {
  int slides = 0;
  // Replaces the real slide, so a call changes the count and nothing else.
  void MovePanel() override { ++slides; }
};

// A leaderboard screen of three rows, hidden at the start as the game's scene has it.
class LeaderboardScreenTest : public GameTest {
 protected:
  // Called from the test bodies rather than SetUp, so the file can be written first. Every load
  // runs the lambda again, which points `rank` and `loss` at the new scene's objects.
  void Build() {
    world->RegisterScene("Board", [this](platform::World& w) {
      w.CreateObject("GameManager").AddComponent<GameManager>();
      w.CreateObject("Tools").AddComponent<Tools>();
      auto& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<platform::Canvas>();
      loss = &w.CreateObject("Loss", &canvas).AddComponent<LossPanelDouble>();
      auto& screen = w.CreateObject("Rank", &canvas);
      screen.SetActive(false);
      rank = &screen.AddComponent<Rank>();
      // The handle has the base type; MovePanel is virtual, so a call through it still lands in
      // the double.
      rank->jiesuanLoss = loss->handle<JiesuanLoss>();
      for (int i = 0; i < 3; ++i) {
        auto& row = w.CreateObject("Row", &screen);
        auto& record = row.AddComponent<ScoreRecord>();
        record.scoreText =
            w.CreateObject("Score", &row).AddComponent<platform::Text>().handle<platform::Text>();
        rank->scoreRecords.push_back(record.handle<ScoreRecord>());
      }
    });
    world->LoadSceneNow("Board");
    Step();
  }
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> shown;
    // Looks at each row's own flag, so hiding the screen as a whole does not change the result.
    for (const auto& row : rank->scoreRecords)
      if (row->gameObject().activeSelf()) shown.push_back(row->scoreText->text);
    return shown;
  }
  void Open() {
    rank->gameObject().SetActive(true);
    Step();
  }

  Rank* rank = nullptr;
  LossPanelDouble* loss = nullptr;
};

TEST_F(LeaderboardScreenTest, RowsShowTheFileInItsOrderOnePerRowAndHideTheRest) {
  struct Case {
    const char* file;  // nullptr: no file
    std::vector<std::string> shown;
  };
  // No file, fewer scores than rows, more, and exactly as many. Of the five scores the last two, 9
  // and 1, get no row; 1, 2, 3 stays ascending, so the screen must not sort.
  for (const Case& c :
       {Case{nullptr, {}}, Case{"[900,450]", {"900", "450"}},
        Case{"[5000,1200,37,9,1]", {"5000", "1200", "37"}}, Case{"[1,2,3]", {"1", "2", "3"}}}) {
    if (c.file) platform::Files::WriteAllText(DataFile("leaderboard.json"), c.file);
    Build();
    Open();
    EXPECT_THAT(ShownRows(), testing::ElementsAreArray(c.shown)) << (c.file ? c.file : "no file");
    // Keeps one case's file from the next; with no file, remove just returns false.
    std::filesystem::remove(DataFile("leaderboard.json"));
  }
}

TEST_F(LeaderboardScreenTest, BackHidesTheScreenSlidesTheLossPanelInAndReopeningShowsTheFileAgain) {
  platform::Files::WriteAllText(DataFile("leaderboard.json"), "[300,200]");
  Build();
  Open();
  rank->ClikBack();
  EXPECT_FALSE(rank->gameObject().activeSelf());
  EXPECT_EQ(loss->slides, 1);
  // Opened from the menu before a game and again after it is lost: the score just stored shows.
  platform::Files::WriteAllText(DataFile("leaderboard.json"), "[999,300,200]");
  Open();
  EXPECT_THAT(ShownRows(), testing::ElementsAre("999", "300", "200"));
  // Three entries, not five: reopening replaces the earlier list instead of adding to it.
  EXPECT_THAT(rank->scoreList, testing::ElementsAre(999, 300, 200));
}

TEST_F(LeaderboardScreenTest, OpenedFromTheMenuItsBackButtonOnlyHidesIt) {
  platform::Files::WriteAllText(DataFile("leaderboard.json"), "[50]");
  Build();
  rank->OpenFromMenu();
  Step();
  EXPECT_TRUE(rank->gameObject().activeSelf());
  EXPECT_THAT(ShownRows(), testing::ElementsAre("50"));
  rank->ClikBack();
  EXPECT_FALSE(rank->gameObject().activeSelf());
  EXPECT_EQ(loss->slides, 0) << "the lost-game panel stays where it is";
  // Opened by the lost-game panel afterwards, back slides that panel in again.
  Open();
  rank->ClikBack();
  EXPECT_EQ(loss->slides, 1);
}

}  // namespace
