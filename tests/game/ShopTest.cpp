/*
 * Tests the shop of the real Main scene: buying a card, refreshing the offer and ending the
 * shopping. SetUp deals three cards and waits for them to arrive; each test then sets money, hand
 * or piles directly and calls the handler a button would call. Outcomes are read from the panel,
 * the hand, the piles and the shop's popup text. Some effects show at once and others only after a
 * step, so the place of each Step call matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "platform/ui/Widgets.h"

namespace {

class ShopTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    DealShop();
    ASSERT_EQ(shop().ShangdianZhanshiCount, 3);
  }

  // ChangeMoney takes a difference, not an amount: with 10 in hand, SetMoney(3) passes -7.
  void SetMoney(int32_t amount) { panel().ChangeMoney(amount - panel().money_value); }
  const std::string& ShopMessage() { return shop().shangdianText->popupText->text; }
};

struct BuyCase {
  const char* name;
  int32_t money;
  int handCards;
  bool bought;
  const char* message;  // empty: none
};

void PrintTo(const BuyCase& c, std::ostream* os) {
  *os << c.name;
}

class ShopBuyTest : public ShopTest, public testing::WithParamInterface<BuyCase> {};

// The money is checked against 3, not the price, and before the hand space; the full price is taken.
TEST_P(ShopBuyTest, BuysOrRefuses) {
  const BuyCase& c = GetParam();
  // Gives distinct cards, so six of them are the values 2 to 7 over the four suits.
  for (int i = 0; i < c.handCards; ++i) Give(i % 4, 2 + i);
  SetMoney(c.money);
  Poker& card = *shop().shangdianCards[1];
  // A price other than 3 separates the check from the charge: the case with 3 money is let through
  // and expects 3 - 5 = -2.
  card.buyPrice = 5;
  // The middle card is bought, so a neighbour remains on each side. Handles and position are
  // copied now because the purchase changes the shop's list.
  const auto others = std::vector{shop().shangdianCards[0], shop().shangdianCards[2]};
  const platform::Vec2 leftPlace = others[0]->rtf->anchoredPosition;
  const int32_t value = card.info.value;  // a bought card leaves the shop: `card` dies with the step

  card.OnClickBuy();
  Step();

  if (c.bought) {
    EXPECT_EQ(panel().money_value, c.money - 5);
    EXPECT_EQ(panel().money->text, "$" + std::to_string(c.money - 5) + "/20");
    EXPECT_EQ(hand().havingCount, c.handCards + 1);
    EXPECT_EQ(hand().handCards.back()->info.value, value);
    EXPECT_EQ(shop().shangdianCards, others);
    EXPECT_EQ(others[0]->rtf->anchoredPosition, leftPlace) << "the rest keep their places";
  } else {
    EXPECT_EQ(panel().money_value, c.money);
    EXPECT_EQ(hand().havingCount, c.handCards);
    EXPECT_EQ(shop().ShangdianZhanshiCount, 3);
    EXPECT_EQ(ShopMessage(), c.message);
  }
  // The counter is kept apart from the list, so both outcomes must leave them equal: 2 after a
  // purchase, 3 after a refusal.
  EXPECT_EQ(shop().ShangdianZhanshiCount, static_cast<int32_t>(shop().shangdianCards.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Money, ShopBuyTest,
    testing::Values(BuyCase{"ExactlyThree", 3, 0, true, ""}, BuyCase{"Two", 2, 0, false, "余额不足！"},
                    BuyCase{"FullHand", 10, 6, false, "手牌已满6张，可点击手牌进行售卖腾出位置"},
                    BuyCase{"MoneyCheckedFirst", 2, 6, false, "余额不足！"}),
    [](const testing::TestParamInfo<BuyCase>& p) { return p.param.name; });

struct RefreshCase {
  const char* name;
  int32_t money;
  bool emptyHand;
  int32_t pileLeft;  // records left in the draw pile; below 4 the discard pile pours back
  bool refreshed;
  const char* message;
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
  *os << c.name;
}

class ShopRefreshTest : public ShopTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(ShopRefreshTest, RefreshesOrRefuses) {
  const RefreshCase& c = GetParam();
  if (!c.emptyHand) Give(0, 9);
  SetMoney(c.money);
  // Only the counter is lowered; it alone sets how much of the card table counts as the draw pile.
  pile().stackCount = c.pileLeft;
  PokerInfo discarded;
  discarded.value = 13;
  // The discard list and its counter are separate, so both are filled by hand to agree on four
  // records.
  for (int i = 0; i < 4; ++i) discardPile().qiPaiDui.push_back(discarded);
  discardPile().qiPaiCount = 4;
  const auto before = shop().shangdianCards;

  // No step follows yet: the checks up to the discard pile see the state between taking the old
  // offer back and dealing the new one.
  shop().OnClickShuangxin();

  if (!c.refreshed) {
    EXPECT_EQ(ShopMessage(), c.message);
    EXPECT_EQ(panel().money_value, c.money);
    EXPECT_EQ(shop().shangdianCards, before);
    EXPECT_EQ(pile().stackCount, c.pileLeft);
    return;
  }
  EXPECT_EQ(panel().money_value, c.money - 1);
  EXPECT_EQ(flow().state, State::Shangdian);
  EXPECT_TRUE(shop().shangdianCards.empty());
  const bool low = c.pileLeft < 4;
  // The three cards on offer return to the pile first: 49 becomes 52. With 3 left, the four
  // discards join as well, giving 3 + 3 + 4 = 10.
  EXPECT_EQ(pile().stackCount, c.pileLeft + 3 + (low ? 4 : 0));
  EXPECT_EQ(discardPile().qiPaiDui.size(), low ? 0u : 4u);

  StepSeconds(2);
  EXPECT_EQ(shop().ShangdianZhanshiCount, 3) << "a fresh offer is dealt on the flow's next step";
  // Dealing three takes them off again: 52 goes back to 49, and 10 goes to 7.
  EXPECT_EQ(pile().stackCount, c.pileLeft + (low ? 4 : 0));
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// NoMoney holds a hand card, so only the money can cause its refusal. With an empty hand and 49
// records left, 3 is refused and 4 accepted; with 3 records left, 2 is enough.
INSTANTIATE_TEST_SUITE_P(Money, ShopRefreshTest,
                         testing::Values(RefreshCase{"OneLeavesNothing", 1, false, 49, true, ""},
                                         RefreshCase{"NoMoney", 0, false, 49, false, "余额不足！"},
                                         RefreshCase{"EmptyHandThree", 3, true, 49, false,
                                                     "至少需要一张手牌！"},
                                         RefreshCase{"EmptyHandFour", 4, true, 49, true, ""},
                                         RefreshCase{"LowPileEmptyHandTwo", 2, true, 3, true, ""}),
                         [](const testing::TestParamInfo<RefreshCase>& p) { return p.param.name; });

TEST_F(ShopTest, EndingTheShoppingNeedsAHandCardThenClosesTheShop) {
  Shangdian& open = shop();  // a closed shop is not found by type
  open.OnClickEndBuy();
  EXPECT_EQ(ShopMessage(), "至少需要一张手牌！");
  EXPECT_TRUE(open.gameObject().activeSelf());

  // Has to come before the shop closes, because Give finds the shop by type to place its source
  // card.
  Give(0, 9);
  open.OnClickEndBuy();
  EXPECT_FALSE(open.isShopOpen);
  EXPECT_FALSE(open.gameObject().activeSelf());
  EXPECT_EQ(flow().state, State::Play);
  EXPECT_TRUE(hand().ChupaiButton->gameObject().activeSelf());

  // This call makes the shop's object active again, and the offer is counted without a new deal.
  open.CloseIsShop();
  EXPECT_TRUE(open.gameObject().activeSelf());
  EXPECT_EQ(open.ShangdianZhanshiCount, 3) << "the offer left over is still shown";
}

}  // namespace
