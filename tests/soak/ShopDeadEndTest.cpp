#include <gtest/gtest.h>

#include <string>

#include "game/PlayFixture.h"

namespace {

// Found by the soak (seeds 1142 and 1166 of a long run): in the shop a player sold or threw away the
// last hand card with too little money left to buy another, and with no hand card the shop refuses
// both the end of the shopping and a fresh offer at 3 or less. Nothing could move the game on. The
// last card now stays unless the money left brings a card back: a purchase from the offer (3), or a
// fresh offer and then a purchase (4).
struct DeadEndCase {
  const char* name;
  int cards;  // in the hand, each bought for 1 (so a sale pays nothing)
  int money;
  bool offer;    // the shop shows its offer, or has none left
  bool discard;  // thrown away with the discard button, or sold
  int left;      // hand cards afterwards
};

class ShopDeadEndTest : public PlayTest, public testing::WithParamInterface<DeadEndCase> {};

TEST_P(ShopDeadEndTest, TheLastCardStaysUnlessTheMoneyBringsOneBack) {
  const DeadEndCase& c = GetParam();
  DealShop();
  Shangdian& theShop = shop();
  if (!c.offer) theShop.BackPaidui();
  for (int i = 0; i < c.cards; ++i) Give(i, 5 + i);
  panel().ChangeMoney(c.money - panel().money_value);
  Poker& last = *hand().handCards.back();
  if (c.discard) {
    for (const auto& card : hand().handCards) Tap(*card);
    hand().OnClickDiscard();
  } else {
    Tap(last);
    last.OnClickSell();
  }
  StepSeconds(1.5f);

  EXPECT_EQ(hand().havingCount, c.left);
  const bool refused = c.left == c.cards;
  EXPECT_EQ(theShop.shangdianText->popupText->text == "至少需要一张手牌！", refused);
  EXPECT_EQ(panel().discard_value, c.discard && !refused ? 2 : 3);
  EXPECT_EQ(panel().money_value, c.money);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopDeadEndTest,
    testing::Values(DeadEndCase{"SaleLeavesTooLittle", 1, 2, true, false, 1},
                    DeadEndCase{"SaleLeavesEnoughToBuy", 1, 3, true, false, 0},
                    DeadEndCase{"NoOfferSaleLeavesTooLittleForAFreshOne", 1, 3, false, false, 1},
                    DeadEndCase{"NoOfferSaleLeavesEnoughForAFreshOne", 1, 4, false, false, 0},
                    DeadEndCase{"DiscardLeavesTooLittle", 2, 2, true, true, 2},
                    DeadEndCase{"DiscardLeavesEnough", 2, 3, true, true, 0},
                    DeadEndCase{"SaleOfOneOfTwo", 2, 0, true, false, 1}),
    [](const testing::TestParamInfo<DeadEndCase>& p) { return p.param.name; });

}  // namespace
