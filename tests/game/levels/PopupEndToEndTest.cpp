#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "EndToEnd.h"

using nlohmann::json;

namespace {

class PopupEndToEndTest;

// One timed message: how the player gets there, what they press, and where it shows.
struct PopupCase {
  const char* name;
  std::function<void(PopupEndToEndTest&)> setUp;  // from the first shop to just before the press
  std::function<void(PopupEndToEndTest&)> press;
  const char* popup;  // the popup object: the hand's or the shop's
  const char* message;
};

void PrintTo(const PopupCase& c, std::ostream* os) {
  *os << c.name;
}

class PopupEndToEndTest : public EndToEndTest, public testing::WithParamInterface<PopupCase> {
 public:
  // For the cases' steps.
  using EndToEndTest::Frames;
  using EndToEndTest::Press;

  // Buys the offer's cheapest card; false when there is none or the money is short.
  bool BuyCheapest() {
    const json tree = Tree();
    const json& offer = Fields(tree, "Shangdian")["shangdianCards"];
    if (offer.empty() || Money(tree) < 3) return false;
    size_t cheapest = 0;
    for (size_t i = 1; i < offer.size(); ++i)
      if (offer[i]["buyPrice"] < offer[cheapest]["buyPrice"]) cheapest = i;
    PressAt(offer[cheapest]["path"].get<std::string>() + "/ButtonBuy");
    Frames(1);
    return true;
  }
  void Refresh() {
    Press("Shangdian.OnClickShuangxin");
    Seconds(1.5);  // the fresh offer is dealt and turns face up
  }
  // Wins the level by playing the hand's first card alone (a first level is always won).
  void WinWithOneCard() {
    Press("Shangdian.OnClickEndBuy");
    Frames(2);
    const auto hand = Hand(Tree());
    ASSERT_FALSE(hand.empty());
    Tap(hand.front().path);
    Press("PokerTable.OnClickPlay");
    Seconds(10);
    TakeTheWin();
  }
  // Fills the hand to six with money for one more purchase and a card on offer: the cheapest cards,
  // the cash-out's money, fresh offers, and won levels for their money when all that runs short.
  void FillTheHand() {
    Press("Tixian.OnClickTixian");
    Seconds(1.5);
    Press("UIPayout.OnClickCashout");
    Seconds(1.5);
    for (int round = 0; round < 40; ++round) {
      const json tree = Tree();
      const size_t hand = Hand(tree).size();
      const int32_t money = Money(tree);
      const bool offered = !Fields(tree, "Shangdian")["shangdianCards"].empty();
      if (hand == 6 && money >= 3 && offered) return;
      if (hand < 6 && BuyCheapest()) continue;
      if (money >= 4) {
        Refresh();
      } else {
        WinWithOneCard();
        if (HasFatalFailure()) return;
      }
    }
    FAIL() << "the hand never filled";
  }
  // Presses the buy button of the offer's first card.
  void BuyTheFirstOffered() {
    const json tree = Tree();
    const json& offer = Fields(tree, "Shangdian")["shangdianCards"];
    ASSERT_FALSE(offer.empty());
    PressAt(offer[0]["path"].get<std::string>() + "/ButtonBuy");
  }
  // Spends the money on fresh offers until a purchase can no longer be paid for.
  void RunShortOfMoney() {
    ASSERT_TRUE(BuyCheapest());
    for (int round = 0; round < 20 && Money(Tree()) >= 3; ++round) Refresh();
    ASSERT_LT(Money(Tree()), 3);
    ASSERT_FALSE(Fields(Tree(), "Shangdian")["shangdianCards"].empty());
  }
};

const PopupCase kCases[] = {
    {"PlayWithNothingSelected",
     [](PopupEndToEndTest& t) {
       ASSERT_TRUE(t.BuyCheapest());
       t.Press("Shangdian.OnClickEndBuy");
       t.Frames(2);
     },
     [](PopupEndToEndTest& t) { t.Press("PokerTable.OnClickPlay"); }, "Canvas/ShoupaiPopup",
     "至少需要出一张牌！"},
    {"BuyWithTooLittleMoney", [](PopupEndToEndTest& t) { t.RunShortOfMoney(); },
     [](PopupEndToEndTest& t) { t.BuyTheFirstOffered(); }, "Canvas/ShangdianPopup", "余额不足！"},
    {"EndShoppingWithAnEmptyHand", [](PopupEndToEndTest&) {},
     [](PopupEndToEndTest& t) { t.Press("Shangdian.OnClickEndBuy"); }, "Canvas/ShangdianPopup",
     "至少需要一张手牌！"},
    {"BuyIntoAFullHand", [](PopupEndToEndTest& t) { t.FillTheHand(); },
     [](PopupEndToEndTest& t) { t.BuyTheFirstOffered(); }, "Canvas/ShangdianPopup",
     "手牌已满6张，可点击手牌进行售卖腾出位置"},
};

// Each message shows on its popup's band at once, changes nothing else the player can see, and is
// gone when its 3.5 seconds are up.
TEST_P(PopupEndToEndTest, ShowsItsMessageForThreeAndAHalfSeconds) {
  const PopupCase& c = GetParam();
  Frames(2);
  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  ASSERT_NO_FATAL_FAILURE(c.setUp(*this));
  Seconds(4);  // no message of the way there is still up
  json before = Tree();
  ASSERT_FALSE(Shown(before, std::string(c.popup) + "/Message"));

  c.press(*this);
  Frames(1);
  json tree = Tree();
  const std::string message = std::string(c.popup) + "/Message";
  EXPECT_TRUE(Shown(tree, message));
  EXPECT_TRUE(Shown(tree, std::string(c.popup) + "/Band"));
  EXPECT_EQ(Text(tree, message), c.message);
  const std::string other =
      std::string(c.popup) == "Canvas/ShoupaiPopup" ? "Canvas/ShangdianPopup" : "Canvas/ShoupaiPopup";
  EXPECT_FALSE(Shown(tree, other + "/Message"));
  EXPECT_EQ(Hand(tree).size(), Hand(before).size());
  EXPECT_EQ(Money(tree), Money(before));
  EXPECT_EQ(Shown(tree, "Canvas/Shangdian"), Shown(before, "Canvas/Shangdian"));

  Seconds(3.3);
  EXPECT_TRUE(Shown(Tree(), message)) << "still up before its time";
  Seconds(0.3);
  tree = Tree();
  EXPECT_FALSE(Shown(tree, message));
  EXPECT_FALSE(Shown(tree, std::string(c.popup) + "/Band"));
}

INSTANTIATE_TEST_SUITE_P(Messages, PopupEndToEndTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PopupCase>& p) { return p.param.name; });

}  // namespace
