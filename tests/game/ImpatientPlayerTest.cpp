#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "platform/ui/Widgets.h"

// Controls pressed at the worst moments, the way a quick player or a script can: while cards are
// dealt, played or sorted, while a panel slides, and twice before the game has answered the first
// press. Whatever the moment, the press either acts as it does for a player who waits, or does
// nothing; no movement reaches a card that is gone, no request is lost, the game goes on.
namespace {

class ImpatientPlayerTest : public PlayTest {
 protected:
  // The active button wired to `handler`.
  platform::Button& ButtonFor(const std::string& handler) {
    for (auto* b : world->FindObjectsOfType<platform::Button>())
      if (b->isActiveAndEnabled() && b->HasListener(handler)) return *b;
    throw std::runtime_error("no active button for " + handler);
  }
  // A press, as a finger makes it: a button that is not interactable ignores it.
  void Press(const std::string& handler) { ButtonFor(handler).Click(); }
  // The same, for a button that may be hidden at the moment (a hidden one takes no press).
  void PressIfShown(const std::string& handler) {
    for (auto* b : world->FindObjectsOfType<platform::Button>())
      if (b->isActiveAndEnabled() && b->HasListener(handler)) b->Click();
  }
  static void PressOn(const platform::Handle<platform::GameObject>& button) {
    button->GetComponent<platform::Button>()->Click();
  }
  static bool Usable(const platform::Handle<platform::GameObject>& button) {
    return button->GetComponent<platform::Button>()->interactable;
  }

  bool Idle() const { return !Find<Tools>().IsMoving() && !flow().StepDue(); }
  void Settle() {
    ASSERT_TRUE(StepUntil([&] { return Idle(); })) << "the game never came to rest";
  }

  int FaceUpOffers() const {
    int n = 0;
    for (const auto& card : shop().shangdianCards) n += !card->IconBack->gameObject().activeSelf();
    return n;
  }

  // The menu's start: the shop's offer is dealt from the next frame on.
  void StartGame() {
    Press("MenuCanvas.OnClickStart");
    Step();
  }
};

// Frames into the deal of the offer: the first card on its way, the second on its way, all three
// arrived and the deal's closing wait running.
class DealMomentTest : public ImpatientPlayerTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ImpatientPlayerTest::SetUp();
    StartGame();
    Step(GetParam() - 1);
    ASSERT_EQ(shop().shangdianCards.size(), 3u);
    ASSERT_TRUE(Find<Tools>().IsMoving());
  }
};

INSTANTIATE_TEST_SUITE_P(Frames, DealMomentTest, testing::Values(2, 15, 70));

TEST_P(DealMomentTest, BuyingACardTheDealStillMovesWaitsForTheDeal) {
  const auto first = shop().shangdianCards.front()->ButtonBuy;
  const auto last = shop().shangdianCards.back()->ButtonBuy;
  EXPECT_FALSE(Usable(first));
  EXPECT_FALSE(Usable(last));
  PressOn(first);
  PressOn(last);
  Settle();
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
  EXPECT_EQ(hand().havingCount, 0);
  ASSERT_EQ(shop().shangdianCards.size(), 3u);
  EXPECT_EQ(FaceUpOffers(), 3) << "the deal ran to its end";

  EXPECT_TRUE(Usable(last)) << "usable in the frame the deal ends";
  PressOn(last);
  Step();
  EXPECT_EQ(hand().havingCount, 1);
  EXPECT_EQ(shop().shangdianCards.size(), 2u);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

TEST_P(DealMomentTest, AFreshOfferWaitsForTheDealOfTheLastOne) {
  EXPECT_FALSE(ButtonFor("Shangdian.OnClickShuangxin").interactable);
  Press("Shangdian.OnClickShuangxin");
  Settle();
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
  EXPECT_EQ(panel().money_value, 10) << "not paid for";
  EXPECT_EQ(pile().stackCount, 49);
  EXPECT_EQ(FaceUpOffers(), 3);

  Press("Shangdian.OnClickShuangxin");
  Settle();
  EXPECT_EQ(panel().money_value, 9);
  EXPECT_EQ(FaceUpOffers(), 3);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// Ending the shopping and playing at once while the offer is still dealt: the deal's end would take
// the completion meant for the played cards' arrival, and they would be lifted while still on their
// way, ending off their row. The shop waits for its deal instead, and the play lines up.
TEST_P(DealMomentTest, EndingTheShoppingWaitsForTheDealAndThePlayLinesUp) {
  Give(0, 9);
  Give(1, 9);
  const auto play = [&] {
    Press("Shangdian.OnClickEndBuy");
    for (const auto& card : hand().handCards) Tap(*card);
    PressIfShown("PokerTable.OnClickPlay");
  };
  play();
  if (settle().pokers.empty()) {
    EXPECT_TRUE(shop().isShopOpen) << "the shop waits for its deal";
    Settle();
    play();
  }
  ASSERT_EQ(settle().pokers.size(), 2u);
  const auto played = settle().pokers;
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::Calculate; }));
  const auto row = settle().GetCardPosition(2);
  for (size_t i = 0; i < played.size(); ++i) {
    EXPECT_NEAR(played[i]->rtf->anchoredPosition.x, row[i].x, 0.5f) << i;
    EXPECT_NEAR(played[i]->rtf->anchoredPosition.y, row[i].y + 30, 0.5f) << i << ": lifted, as it counts";
  }
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::Paishengji; }, 600)) << "the level is won";
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// Two presses of the refresh before the flow has dealt the first fresh offer: the second would be
// paid for and never dealt, as the flow's slot holds one request.
TEST_F(ImpatientPlayerTest, ASecondRefreshBeforeTheFirstIsDealtDoesNothing) {
  StartGame();
  Settle();
  Press("Shangdian.OnClickShuangxin");
  Press("Shangdian.OnClickShuangxin");
  Settle();
  EXPECT_EQ(panel().money_value, 9);
  EXPECT_EQ(pile().stackCount, 49);
  EXPECT_EQ(FaceUpOffers(), 3);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

}  // namespace
