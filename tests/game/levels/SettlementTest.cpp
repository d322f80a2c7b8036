/*
 * Drives the running Main scene into the flow's Success and Failed states and checks what the two
 * settlement panels show, how they slide and what their buttons do. Each test puts its scores in
 * place first, switches the state, then takes one step, because the flow acts on a new state only
 * in a frame. Settling afterwards lets the slide and its closing wait run out, which has to happen
 * before a button is clicked. Two parameterised suites reuse the fixture: one varies what is left
 * on the shop's display, the other the answer to the quit confirmation.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "LevelsFixture.h"
#include "cards/Stack.h"
#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/Shangdian.h"
#include "presentation/GonggongTanchuang.h"

namespace {

// Where the scene shows the settlement panels and the quit confirmation.
constexpr float kShownX = 0;

class SettlementTest : public MainSceneTest {
 protected:
  // The panels are reached through the flow manager's own references, so a test looks at the same
  // objects the flow moves.
  JiesuanWin& Won() { return *Flow().jiesuan; }
  JiesuanLoss& Lost() { return *Flow().jiesuanLoss; }
  Shangdian& Shop() { return *Flow().shangdian; }
  GonggongTanchuang& Quit() { return *Lost().GonggongTanchuang; }
  float X(const platform::Component& c) const { return c.rect().anchoredPosition.x; }

  // The lost-game panel slid in, as a lost game leaves it: its buttons act only then.
  void LoseTheGame() {
    Flow().SwitchState(State::Failed);
    Step();
    Settle();
  }

  // The first shop offer is dealt, as the menu's start does.
  void DealFirstOffer() {
    Flow().SwitchState(State::Shangdian);
    Step();
    Settle();
  }
};

TEST_F(SettlementTest, WonPanelShowsTheTargetOfTheLevelAboutToStart) {
  Flow().jifenPanel->HurdleIndex = 2;
  Flow().jifenPanel->TargetScore = 9;
  Ui().total_value = 9;
  // Judging comes before the switch: the 9 points meet the target of 9, and the panel then reads
  // the following target, 27.
  Flow().jifenPanel->JudgeOver();
  Flow().SwitchState(State::Success);
  Step();
  EXPECT_EQ(Won().NextJifenText->text, "下一关所需积分:27");
  // One step has already run, so nine more complete the ten-step slide.
  Step(9);
  EXPECT_FLOAT_EQ(X(Won()), kShownX) << "slid in";
  EXPECT_EQ(Errors(), 0);
}

// What happened to the three offered cards before the level was won, and what the button should
// make of it. One bought leaves two, so nothing is dealt and two are shown; three bought leaves
// none, so three new ones are dealt.
struct NextCase {
  const char* name;
  int bought;      // of the three cards on offer
  bool emptied;    // the offer went back to the pile instead
  bool fresh;      // a new offer is dealt
  int dealtAfter;  // cards the next level's shop shows
};

void PrintTo(const NextCase& c, std::ostream* os) {
  *os << c.name;
}

class NextButtonTest : public SettlementTest, public testing::WithParamInterface<NextCase> {};

TEST_P(NextButtonTest, OpensTheShopAndDealsOnlyIntoAnEmptyDisplay) {
  const NextCase& c = GetParam();
  DealFirstOffer();
  // Enough money for three purchases, so no case fails on the price.
  Ui().ChangeMoney(100);
  // Buying the front card each time relies on a bought card leaving the list.
  for (int i = 0; i < c.bought; ++i) Shop().BuyPoker(Shop().shangdianCards.front());
  if (c.emptied) Shop().BackPaidui();
  Shop().CloseIsShop();  // shopping ended
  Ui().total_value = 40;
  Flow().SwitchState(State::Success);
  Step();
  Settle();
  // Read after the setup, so cards returned by BackPaidui are already counted and the later
  // difference is the new deal alone.
  const int32_t pile = Flow().stack->stackCount;

  Won().NextButton->Click();
  EXPECT_EQ(Ui().total_value, 0);
  EXPECT_EQ(Ui().total->text, "0");
  EXPECT_TRUE(Shop().isShopOpen);
  EXPECT_TRUE(Shop().gameObject().activeSelf());
  const bool fresh = c.fresh;
  // The click itself picks the route, before a frame runs: dealing for an empty display, straight
  // to the table otherwise.
  EXPECT_EQ(Flow().state, fresh ? State::Shangdian : State::ShowTable);

  Step();
  EXPECT_EQ(Shop().ShangdianZhanshiCount, c.dealtAfter);
  EXPECT_EQ(Flow().stack->stackCount, pile - (fresh ? 3 : 0));
  if (!fresh) {
    EXPECT_EQ(Flow().state, State::Deal) << "on through the table";
    Step();
    EXPECT_EQ(Flow().state, State::Play);
  }
  Settle();
  EXPECT_FLOAT_EQ(X(Won()), kShownX - 1130) << "slid back out";
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Display, NextButtonTest,
                         testing::Values(NextCase{"EmptiedDisplay", 0, true, true, 3},
                                         NextCase{"AllBought", 3, false, true, 3},
                                         NextCase{"TwoLeft", 1, false, false, 2},
                                         NextCase{"NothingBought", 0, false, false, 3}),
                         [](const testing::TestParamInfo<NextCase>& p) { return p.param.name; });

TEST_F(SettlementTest, LostPanelShowsTheTotalReachedOnBothLabels) {
  Ui().total_value = 37;
  Flow().SwitchState(State::Failed);
  Step();
  EXPECT_EQ(Lost().JiesuanjifenText->text, "当前积分:37");
  EXPECT_EQ(Lost().LossNowjifenText->text, "当前积分:37");
  Step(9);
  EXPECT_FLOAT_EQ(X(Lost()), kShownX);
  EXPECT_EQ(Flow().state, State::Waiting) << "a lost game parks";
}

TEST_F(SettlementTest, QuitPressedTwiceSlidesTheConfirmationInAndOut) {
  LoseTheGame();
  // The hidden position is taken from the scene, so the second press is checked against where the
  // popup really began.
  const float rest = X(Quit());
  Lost().TuichuButton->Click();
  Settle();
  EXPECT_FLOAT_EQ(X(Quit()), kShownX);
  Lost().TuichuButton->Click();
  Settle();
  EXPECT_FLOAT_EQ(X(Quit()), rest);
  EXPECT_FALSE(world->quitRequested());
}

struct AnswerCase {
  const char* name;
  bool confirm;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class QuitAnswerTest : public SettlementTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(QuitAnswerTest, EitherAnswerSlidesThePopupOutAndOnlyConfirmQuits) {
  LoseTheGame();
  const float rest = X(Quit());
  Lost().TuichuButton->Click();
  Settle();
  (GetParam().confirm ? Quit().Queding : Quit().Quxiao)->Click();
  // The request is set by the click, yet the world can still be stepped, which lets the slide out
  // be checked for both answers.
  EXPECT_EQ(world->quitRequested(), GetParam().confirm);
  EXPECT_EQ(world->exitCode(), 0);
  Settle();
  EXPECT_FLOAT_EQ(X(Quit()), rest);
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitAnswerTest,
                         testing::Values(AnswerCase{"Confirm", true}, AnswerCase{"Cancel", false}),
                         [](const testing::TestParamInfo<AnswerCase>& p) { return p.param.name; });

}  // namespace
