/*
 * Checks how a scored total is judged against the level's target: reaching it raises level and
 * target, sets the money to 20 and brings up the upgrade panel a second later, while falling short
 * fails the game and leaves those values alone. The judgement tests go through Judge, which stores
 * a total, switches the flow to NextTo and runs a frame. Target arithmetic, score labels and the
 * scene rebuild are tested by direct calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "LevelsFixture.h"
#include "flow/EventHandler.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "presentation/UIManager.h"

namespace {

class JifenTest : public MainSceneTest {
 protected:
  // Looked up through the flow on every call, so after a scene rebuild it yields the newly bound
  // panel; a reference kept from before would not.
  Jifen& Score() { return *Flow().jifenPanel; }
  platform::GameObject& Upgrade() { return Flow().paishengjiPanel->gameObject(); }

  // The flow's judgement step, as it runs after a scored play with this total.
  void Judge(int32_t total) {
    // The total has to be in place before the frame runs, because the judgement reads it there.
    Ui().total_value = total;
    Flow().SwitchState(State::NextTo);
    Step();
  }
};

TEST_F(JifenTest, ANewGameShowsLevelOneAndItsTarget) {
  EXPECT_EQ(Score().HurdleIndex, 1);
  EXPECT_EQ(Score().TargetScore, 1);
  EXPECT_EQ(Score().HurdleIndexText->text, "当前关卡：1");
  EXPECT_EQ(Score().TargetScoreText->text, "1");
}

// One judgement: the state before it and what is expected after. nextTarget and levelLabel are
// read only when won is true, so in losing rows they are mere fillers.
struct JudgeCase {
  const char* name;
  int32_t level;
  int32_t target;
  int32_t total;
  int32_t money;  // held before the judgement
  bool won;
  int32_t nextTarget;
  const char* levelLabel;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) {
  *os << c.name;
}

class JudgeTest : public JifenTest, public testing::WithParamInterface<JudgeCase> {};

TEST_P(JudgeTest, AtOrAboveTheTargetAdvancesBelowItLoses) {
  const JudgeCase& c = GetParam();
  Score().HurdleIndex = c.level;
  Score().TargetScore = c.target;
  // ChangeMoney takes a difference, so the wanted amount is reached from whatever is held: going
  // from 10 to -4 is a change of -14.
  Ui().ChangeMoney(c.money - Ui().money_value);

  Judge(c.total);
  EXPECT_EQ(Score().jifen, c.total);
  if (c.won) {
    EXPECT_EQ(Score().HurdleIndex, c.level + 1);
    EXPECT_EQ(Score().TargetScore, c.nextTarget);
    EXPECT_EQ(Score().TargetScoreText->text, std::to_string(c.nextTarget));
    EXPECT_EQ(Score().HurdleIndexText->text, c.levelLabel);
    EXPECT_EQ(Ui().money_value, 20) << "whatever the player held";
    EXPECT_EQ(Ui().money->text, "$20/20");
    EXPECT_EQ(Flow().state, State::Waiting) << "the upgrade panel is asked for a second later";
  } else {
    EXPECT_EQ(Flow().state, State::Failed);
    EXPECT_EQ(Score().HurdleIndex, c.level);
    EXPECT_EQ(Score().TargetScore, c.target);
    EXPECT_EQ(Ui().money_value, c.money);
  }
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, JudgeTest,
    testing::Values(JudgeCase{"FirstLevelWithOne", 1, 1, 1, 10, true, 9, "当前关卡：2"},
                    JudgeCase{"FirstLevelWithNothing", 1, 1, 0, 10, false, 0, ""},
                    JudgeCase{"SecondLevelWithExactlyNine", 2, 9, 9, 3, true, 27, "当前关卡：3"},
                    JudgeCase{"SecondLevelOneShort", 2, 9, 8, 7, false, 0, ""},
                    JudgeCase{"RichPlayerIsCutTo20", 3, 27, 400, 57, true, 59, "当前关卡：4"},
                    JudgeCase{"DebtIsForgiven", 4, 59, 59, -4, true, 109, "当前关卡：5"},
                    JudgeCase{"PastTheTenthLevel", 10, 769, 800, 0, true, 1011, "当前关卡：11"}),
    [](const testing::TestParamInfo<JudgeCase>& p) { return p.param.name; });

TEST_F(JifenTest, TargetsRiseByTwiceTheSquareOfTheLevel) {
  std::vector<int32_t> targets{Score().TargetScore};
  // Reaching level n adds 2 * n * n: 1 + 8 = 9 for level 2, 9 + 18 = 27 for level 3. Eleven
  // advances end at level 12 with 1011 + 288 = 1299.
  for (int i = 0; i < 11; ++i) {
    Score().GoToNext();
    targets.push_back(Score().TargetScore);
  }
  EXPECT_EQ(targets, (std::vector<int32_t>{1, 9, 27, 59, 109, 181, 279, 407, 569, 769, 1011, 1299}));
  EXPECT_EQ(Score().HurdleIndexText->text, "当前关卡：12");
}

TEST(NextTargetScore, FollowsTheClosedFormAndStopsAtTheLargestTotal) {
  int32_t target = 1;
  // The counter is 64-bit because the product below outgrows 32 bits before level 1400, although
  // the target itself, 1831293799 there, still fits.
  for (int64_t n = 2; n <= 1400; ++n) {
    target = NextTargetScore(target, static_cast<int32_t>(n));
    ASSERT_EQ(target, n * (n + 1) * (2 * n + 1) / 3 - 1) << "level " << n;
  }
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The step would be 2 * 2000 * 2000 = 8000000 with only 5 left, so the sum stops at the maximum;
  // a target already there stays there.
  EXPECT_EQ(NextTargetScore(kMax - 5, 2000), kMax);
  EXPECT_EQ(NextTargetScore(kMax, 2001), kMax);
}

TEST_F(JifenTest, SetTargetScoreOnTheFirstLevelGivesThree) {
  for (int32_t before : {1, 500, -7}) {
    Score().TargetScore = before;
    Score().SetTargetScore();
    EXPECT_EQ(Score().TargetScore, 3) << before;
    EXPECT_EQ(Score().TargetScoreText->text, "3");
  }
}

TEST_F(JifenTest, UpgradePanelIsHiddenAtTheJudgementAndOpensOneSecondLater) {
  // Without this, the hidden check below could pass merely because the panel had not been opened
  // yet.
  Flow().paishengjiPanel->IsActive();  // as after an earlier won level
  Judge(1);
  const double judged = world->time();
  EXPECT_FALSE(Upgrade().activeSelf());

  // To pass, the panel must show by the first frame that reaches one second, since another step is
  // allowed only while less has elapsed.
  while (!Upgrade().activeSelf()) {
    EXPECT_EQ(Flow().state, State::Waiting);
    ASSERT_LT(world->time() - judged, 1.0) << "not shown after a second";
    Step();
  }
  // The small allowance absorbs rounding in the frame times.
  EXPECT_GE(world->time() - judged + 1e-6, 1.0) << "shown before the second was over";
  EXPECT_EQ(Flow().state, State::Paishengji) << "requested in the same frame the panel shows";
  Step();
  EXPECT_EQ(Flow().state, State::Waiting);
  EXPECT_EQ(Flow().paishengjiPanel->PaishengjiZhanshiCount, 3) << "the next frame deals the offer";
  EXPECT_EQ(Errors(), 0);
}

struct CutShortCase {
  const char* name;
  bool destroy;  // or hide
};

void PrintTo(const CutShortCase& c, std::ostream* os) {
  *os << c.name;
}

class CutShortTest : public JifenTest, public testing::WithParamInterface<CutShortCase> {};

TEST_P(CutShortTest, ScorePanelGoneBeforeTheSecondMeansNoUpgrade) {
  Judge(1);
  Step(30);
  platform::GameObject& panel = Score().gameObject();
  if (GetParam().destroy)
    world->Destroy(panel);
  else
    panel.SetActive(false);
  // These frames give a request that outlived the panel time to show up.
  Step(120);
  EXPECT_FALSE(Upgrade().activeSelf());
  EXPECT_EQ(Flow().state, State::Waiting);
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Panel, CutShortTest,
                         testing::Values(CutShortCase{"Hidden", false}, CutShortCase{"Destroyed", true}),
                         [](const testing::TestParamInfo<CutShortCase>& p) { return p.param.name; });

TEST_F(JifenTest, BothScoreLabelsFollowOnlyTheAnnouncedTotal) {
  platform::Text& label = *Find<UIManager>().scoreText;
  EventHandler::CallGetPointEvent(57);
  EXPECT_EQ(Score().MaxJifen->text, "57");
  EXPECT_EQ(label.text, "57");
  Ui().Clear();  // a new level's reset announces nothing
  EXPECT_EQ(label.text, "57");
  EventHandler::CallGetPointEvent(1234567);
  EXPECT_EQ(label.text, "1234567") << "digits only, no grouping";
}

TEST_F(JifenTest, ResButtonBuildsTheSceneAgainAtLevelOne) {
  Score().GoToNext();
  Score().GoToNext();
  Score().ResButton();
  Step();
  EXPECT_EQ(world->activeSceneName(), "Main");
  EXPECT_EQ(Score().HurdleIndex, 1) << "the flow bound the new scene's panel";
  EXPECT_EQ(Score().TargetScore, 1);
  EXPECT_EQ(Score().HurdleIndexText->text, "当前关卡：1");
}

}  // namespace
