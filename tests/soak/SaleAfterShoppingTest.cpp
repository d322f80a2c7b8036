#include <gtest/gtest.h>

#include "game/PlayFixture.h"

namespace {

// Found by the soak (seed 7, frame 558): a hand card selected in the shop kept its sell button after
// the shopping ended, and selling it then left the level with no card to play. A card is sold only
// in the shop: its sell button goes with the shop and comes back with it.
class SaleAfterShoppingTest : public PlayTest {};

TEST_F(SaleAfterShoppingTest, ACardSelectedInTheShopIsSoldOnlyThere) {
  DealShop();
  Shangdian& theShop = shop();  // a closed shop is not found by type
  Poker& kept = Give(0, 9);
  Poker& selected = Give(1, 4);
  Tap(selected);
  ASSERT_TRUE(selected.ButtonSell->activeSelf());
  const int32_t money = panel().money_value;

  theShop.OnClickEndBuy();
  Step();
  EXPECT_FALSE(selected.ButtonSell->activeSelf());
  selected.OnClickSell();  // as a press already on its way
  Step();
  EXPECT_EQ(hand().havingCount, 2);
  EXPECT_EQ(panel().money_value, money);
  EXPECT_TRUE(discardPile().qiPaiDui.empty());

  // The next shopping: the card still stands selected, and its sale is offered again.
  theShop.CloseIsShop();
  EXPECT_TRUE(selected.ButtonSell->activeSelf());
  EXPECT_FALSE(kept.ButtonSell->activeSelf());
  selected.OnClickSell();
  EXPECT_EQ(hand().havingCount, 1);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

}  // namespace
