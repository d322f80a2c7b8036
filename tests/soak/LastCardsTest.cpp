#include <gtest/gtest.h>

#include "game/PlayFixture.h"

namespace {

// Found by the soak (seed 3, frame 4950 of its first run): a hand thrown away whole after the
// shopping left the level with nothing to play, and no control could move the game on again. Before
// the level's play the discard keeps the last cards; in the shop, where the hand fills again, and
// with a card left to play, it throws away what is selected.
struct LastCardsCase {
  const char* name;
  bool shopping;  // still in the shop, the play button hidden
  int selected;   // of the two hand cards, from the left
  int left;       // hand cards after the discard
  int discards;   // discards left after it
  bool refused;   // the hand's message says why
};

class LastCardsTest : public PlayTest, public testing::WithParamInterface<LastCardsCase> {};

TEST_P(LastCardsTest, TheDiscardKeepsACardForThePlay) {
  const LastCardsCase& c = GetParam();
  DealShop();
  Give(0, 9);
  Give(1, 4);
  if (!c.shopping) {
    shop().OnClickEndBuy();
    Step();
  }
  ASSERT_EQ(hand().ChupaiButton->gameObject().activeSelf(), !c.shopping);
  for (int i = 0; i < c.selected; ++i) Tap(*hand().handCards[static_cast<size_t>(i)]);

  hand().OnClickDiscard();
  StepSeconds(1.5f);

  EXPECT_EQ(hand().havingCount, c.left);
  EXPECT_EQ(panel().discard_value, c.discards);
  EXPECT_EQ(hand().shoupaiText->popupText->text == "至少需要出一张牌！", c.refused);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

INSTANTIATE_TEST_SUITE_P(Hands, LastCardsTest,
                         testing::Values(LastCardsCase{"WholeHandBeforeThePlay", false, 2, 2, 3, true},
                                         LastCardsCase{"OneOfTwoBeforeThePlay", false, 1, 1, 2, false},
                                         LastCardsCase{"WholeHandInTheShop", true, 2, 0, 2, false}),
                         [](const testing::TestParamInfo<LastCardsCase>& p) { return p.param.name; });

}  // namespace
