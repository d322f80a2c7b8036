/*
 * Runs the real Main scene and checks its start menu: the best-score label filled from
 * leaderboard.json, and what a press of start does in different flow states. A test writes any
 * score file it needs before LoadMain, because the label is read as the menu starts. PressStart
 * then clicks the menu's own button, and the results are read from the flow's state and the menu
 * object's active flags.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "GameFixture.h"
#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "platform/ui/Widgets.h"
#include "scene/Scenes.h"

namespace {

// The menu in the game's own Main scene.
class MenuTest : public GameTest {
 protected:
  void LoadMain() {
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    Step();
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next step; opening it also replaces what was there.
  void WriteLeaderboard(const std::string& text) { std::ofstream(DataFile("leaderboard.json")) << text; }

  // Looked up through the flow at each call, so after a reload it gives the newly bound menu. A
  // reference kept across a reload would not follow.
  MenuCanvas& Menu() { return *FlowManager::Instance()->menuCanvas; }
  FlowManager& Flow() { return *FlowManager::Instance(); }
  void PressStart() { Menu().start->Click(); }
};

struct BestScoreCase {
  const char* name;
  std::optional<std::string> file;
  const char* label;
};

void PrintTo(const BestScoreCase& c, std::ostream* os) {
  *os << c.name;
}

class BestScoreTest : public MenuTest, public testing::WithParamInterface<BestScoreCase> {};

TEST_P(BestScoreTest, LabelShowsTheBestSavedTotal) {
  if (GetParam().file) WriteLeaderboard(*GetParam().file);
  LoadMain();
  EXPECT_EQ(Menu().maxScoreText->text, GetParam().label);
  // 99999 beats the score in each case, so a second read of the file would change the label.
  WriteLeaderboard("[99999]");
  Step();
  EXPECT_EQ(Menu().maxScoreText->text, GetParam().label) << "read once, when the menu starts";
}

// In Scores the 900 stands in the middle, so taking the first or last entry would fail. An empty
// list and text cut off mid-array both fall back to 0, like a missing file.
INSTANTIATE_TEST_SUITE_P(Files, BestScoreTest,
                         testing::Values(BestScoreCase{"NoFile", std::nullopt, "最高分：0"},
                                         BestScoreCase{"Scores", "[120,900,450]", "最高分：900"},
                                         BestScoreCase{"EmptyList", "[]", "最高分：0"},
                                         BestScoreCase{"Damaged", "[120,9", "最高分：0"}),
                         [](const testing::TestParamInfo<BestScoreCase>& p) { return p.param.name; });

TEST_F(MenuTest, StartHidesTheMenuAndRequestsTheShopDeal) {
  LoadMain();
  log->Clear();  // the best score's first-run "文件不存在!"; the deal itself must log no error
  ASSERT_TRUE(Menu().gameObject().activeInHierarchy());
  PressStart();
  EXPECT_FALSE(Menu().gameObject().activeSelf());
  EXPECT_EQ(Flow().state, State::Shangdian);
  Step();
  EXPECT_EQ(Flow().state, State::Waiting) << "the deal ran and requested nothing";
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

TEST_F(MenuTest, StartWhileAGameRunsOnlyHidesTheMenu) {
  LoadMain();
  // No step follows, so the click meets State::Play exactly as set here.
  Flow().SwitchState(State::Play);
  PressStart();
  EXPECT_FALSE(Menu().gameObject().activeSelf());
  EXPECT_EQ(Flow().state, State::Play);
}

TEST_F(MenuTest, AfterAReloadOnlyAResetStateLetsStartBeginAGame) {
  LoadMain();
  PressStart();
  Step();
  ASSERT_EQ(Flow().state, State::Waiting);

  // A reload that keeps the state: the menu is back, and start does nothing but hide it.
  world->LoadScene(scene::kMainScene);
  Step(2);
  ASSERT_EQ(world->FindObjectsOfType<FlowManager>().size(), 1u);
  ASSERT_TRUE(Menu().gameObject().activeInHierarchy()) << "the reloaded scene's menu is bound";
  PressStart();
  EXPECT_FALSE(Menu().gameObject().activeSelf());
  EXPECT_EQ(Flow().state, State::Waiting);

  // The reward's reload resets the state to None: start deals the shop again.
  world->LoadScene(scene::kMainScene);
  // Set after the reload is requested but before the steps that carry it out, so the new menu's
  // start finds None instead of the Waiting left by the earlier deal.
  Flow().SwitchState(State::None);
  Step(2);
  PressStart();
  EXPECT_EQ(Flow().state, State::Shangdian);
}

}  // namespace
