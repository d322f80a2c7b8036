#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "flow/MenuCanvas.h"
#include "levels/Jifen.h"
#include "levels/Tixian.h"
#include "levels/UIPayout.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "presentation/HelpPanel.h"
#include "presentation/Tools.h"

namespace {

constexpr float kRestY = -1240;  // where the scene keeps the cash-out panel, 700 below its place

class PayoutTest : public MainSceneTest {
 protected:
  UIPayout& Payout() { return Find<UIPayout>(); }
  Tixian& Control() { return Find<Tixian>(); }
  float Y() { return Payout().rect().anchoredPosition.y; }

  // The shop's control, pressed as the player would; true when the panel started to open.
  bool PressTixian() {
    const float before = Y();
    Control().button->Click();
    return Y() != before;
  }
  platform::Button& CashoutButton() { return *ButtonWiredTo("UIPayout.OnClickCashout"); }
  void CashOut() { CashoutButton().Click(); }

  // Whether a tap on the middle of the button wired to `handler` reaches that button.
  bool TapReaches(const std::string& handler) {
    platform::Button* button = ButtonWiredTo(handler);
    if (!button) throw std::runtime_error("no button for " + handler);
    const platform::Vec2 middle = button->rect().LocalToCanvas().Apply({0, 0});
    for (platform::GameObject* o = platform::PointerInput(*world).HitTest(middle); o; o = o->parent())
      if (o == &button->gameObject()) return true;
    return false;
  }
};

TEST_F(PayoutTest, StartsDownWithNothingShown) {
  EXPECT_EQ(Y(), kRestY);
  EXPECT_EQ(Payout().money->text, "");
  EXPECT_FALSE(Payout().timesPanel->activeSelf());
  EXPECT_EQ(Payout().height, 700);
  EXPECT_TRUE(Control().button->interactable());
}

// Successive openings, one per level: the plays left each time, and what the panel then shows and pays.
struct Opening {
  int32_t plays;
  const char* dollars;
  int32_t amount;
};

TEST_F(PayoutTest, EachOpeningAddsThePlaysLeftAndEachCashOutPaysTheWholeAmount) {
  const std::vector<Opening> openings{{4, "$$$$", 4}, {4, "$$$$", 8}, {0, "", 8}, {2, "$$", 10}};
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.amount);
    Ui().play_value = o.plays;
    const int32_t money = Ui().money_value;
    const std::string shown = Payout().payMoney->text;
    ASSERT_TRUE(PressTixian());
    Step(14);
    EXPECT_NEAR(Y(), kRestY + 700, 0.01f) << "up in 15 steps";
    EXPECT_EQ(Payout().payMoney->text, shown) << "filled only when the slide has ended";
    Settle();
    EXPECT_TRUE(Payout().timesPanel->activeSelf());
    EXPECT_EQ(Payout().money->text, o.dollars);
    EXPECT_EQ(Payout().payMoney->text, "提现:$" + std::to_string(o.amount));

    Ui().total_value = 12;
    Ui().discard_value = 0;
    CashOut();
    EXPECT_EQ(Ui().money_value, money + o.amount);
    EXPECT_EQ(Ui().money->text, "$" + std::to_string(money + o.amount) + "/20");
    EXPECT_EQ(Ui().total->text, "0");
    EXPECT_EQ(Ui().play_value, 4);
    EXPECT_EQ(Ui().discard_value, 3);
    Step(14);
    EXPECT_NEAR(Y(), kRestY, 0.01f) << "down in 15 steps";
    ASSERT_GE(StepUntil([&] { return Flow().state == State::Shop; }), 0) << "asks for the shop when down";
    Step();
    EXPECT_EQ(Flow().state, State::Waiting);

    EXPECT_FALSE(PressTixian()) << "once per level";
    Flow().jifenPanel->GoToNext();  // a won level brings it back
    Step();
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PayoutTest, TixianWaitsWhileAnyMovementRuns) {
  Flow().menuCanvas->helpPanel->MovePanel();  // any slide will do
  Step();
  EXPECT_FALSE(Control().button->interactable());
  EXPECT_FALSE(PressTixian());
  Settle();
  EXPECT_TRUE(Control().button->interactable());
  EXPECT_TRUE(PressTixian());
  Step();
  EXPECT_FALSE(Control().button->interactable()) << "its own slide, then used for this level";
  EXPECT_FALSE(CashoutButton().interactable()) << "the panel's button waits for the slide too";
  Settle();
  EXPECT_TRUE(CashoutButton().interactable());
}

// Like every other panel it shades the canvas while it is up, from the first step of its opening to
// the last of its closing: the shop's and the hand's controls under it take no tap.
TEST_F(PayoutTest, WhileUpItsShadeTakesTheTapsMeantForTheControlsUnderIt) {
  Flow().menuCanvas->gameObject().SetActive(false);
  const std::vector<std::string> under = {"Shangdian.OnClickShuangxin",     "Shangdian.OnClickEndBuy",
                                          "Tixian.OnClickTixian",           "PokerTable.OnClickDiscard",
                                          "PokerTable.OnClickSortByNumber", "UIPanel.OnClickInfo"};
  const auto reached = [&](bool expected) {
    for (const std::string& handler : under) EXPECT_EQ(TapReaches(handler), expected) << handler;
  };
  reached(true);
  ASSERT_TRUE(PressTixian());
  reached(false);
  Settle();
  reached(false);
  EXPECT_TRUE(TapReaches("UIPayout.OnClickCashout")) << "its own button lies over the shade";
  CashOut();
  Step(14);
  reached(false);
  Settle();
  reached(true);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PayoutTest, TixianCannotCloseAPanelLeftOpenIntoTheNextLevel) {
  ASSERT_TRUE(PressTixian());
  Settle();
  Flow().jifenPanel->GoToNext();
  Step();
  EXPECT_FALSE(PressTixian()) << "only the cash-out button takes the panel down";
  EXPECT_NEAR(Y(), kRestY + 700, 0.01f);
}

}  // namespace
