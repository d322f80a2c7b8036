#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "cards/DataManager.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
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
  // A press, as a finger makes it: a button whose rule says no ignores it.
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
    return button->GetComponent<platform::Button>()->interactable();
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

  // The first level played as a player who waits plays it: a pair of nines bought, played and
  // scored, and the level won. Returns when the upgrade panel has begun to slide in and deal.
  void WinTheFirstLevel() {
    StartGame();
    Settle();
    Give(0, 9);
    Give(1, 9);
    Press("Shangdian.OnClickEndBuy");
    for (const auto& card : hand().handCards) Tap(*card);
    Press("PokerTable.OnClickPlay");
    ASSERT_TRUE(StepUntil([&] { return flow().state == State::Paishengji; }));
    Step();
    ASSERT_EQ(Find<PaiShengji>().shengjiCards.size(), 3u);
  }

  // Then the upgrade chosen once the panel is still; returns as the won-level panel starts to slide in.
  void ChooseAnUpgrade() {
    Settle();
    PressOn(Find<PaiShengji>().shengjiCards.front()->ButtonUp);
    ASSERT_EQ(flow().state, State::Success);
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
  EXPECT_FALSE(ButtonFor("Shangdian.OnClickShuangxin").interactable());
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

// The upgrade of a card the panel's deal still moves: the cards go back to the pile under the deal,
// which stops at the first one gone.
TEST_F(ImpatientPlayerTest, AnUpgradeWaitsForTheCardsToBeDealt) {
  WinTheFirstLevel();
  const auto& cards = Find<PaiShengji>().shengjiCards;
  for (const int frames : {3, 30}) {
    Step(frames);
    EXPECT_FALSE(Usable(cards.back()->ButtonUp));
    PressOn(cards.back()->ButtonUp);
    EXPECT_EQ(flow().state, State::Waiting) << "no upgrade yet";
  }
  ChooseAnUpgrade();
  ASSERT_TRUE(StepUntil([&] { return Idle(); }));
  EXPECT_LT(Find<JiesuanWin>().dHeight, 0) << "the won-level panel is in";
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// Two offered cards' upgrade buttons pressed in one frame, before the first press's request has run:
// the second would slide the panel back in, empty, over the shop.
TEST_F(ImpatientPlayerTest, OnlyOneCardIsUpgraded) {
  WinTheFirstLevel();
  Settle();
  const auto& cards = Find<PaiShengji>().shengjiCards;
  const auto first = cards.front()->ButtonUp;
  const auto second = cards.back()->ButtonUp;
  const float in = Find<PaiShengji>().rect().anchoredPosition.x;
  PressOn(first);
  PressOn(second);
  Settle();
  EXPECT_NEAR(Find<PaiShengji>().rect().anchoredPosition.x, in - 1130, 0.05f) << "the panel is out";
  EXPECT_LT(Find<JiesuanWin>().dHeight, 0) << "the won-level panel is in";
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// The won-level panel's next button pressed twice as the panel leaves. It slides the panel out,
// toggles the shop open and asks for a fresh offer; a second press would close the shop again and
// slide the panel back in.
TEST_F(ImpatientPlayerTest, TheNextLevelButtonActsOnce) {
  WinTheFirstLevel();
  ChooseAnUpgrade();
  flow().shangdian->BackPaidui();  // the offer gone, so the next level deals a fresh one
  Settle();
  Press("JiesuanWin.OnClickNext");
  Step(3);
  Press("JiesuanWin.OnClickNext");
  Settle();
  EXPECT_TRUE(flow().shangdian->isShopOpen);
  EXPECT_TRUE(flow().shangdian->gameObject().activeSelf());
  EXPECT_EQ(FaceUpOffers(), 3);
  EXPECT_GT(Find<JiesuanWin>().dHeight, 0) << "the panel is out";
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// Every sliding panel's control pressed twice, the second time as the first press's slide runs:
// the second press would turn the slide round and bring back what the first sent away, or send
// away what it brought. Each control acts once, and the panels end where one press leaves them.
TEST_F(ImpatientPlayerTest, APanelsControlPressedTwiceWhileItSlidesActsOnce) {
  const auto pressTwice = [&](const std::string& handler) {
    SCOPED_TRACE(handler);
    Press(handler);
    Step(3);
    EXPECT_FALSE(ButtonFor(handler).interactable());
    Press(handler);
    Settle();
  };
  const auto x = [&](const char* path) { return world->FindByPath(path)->rect().anchoredPosition.x; };
  const auto in = [&](const char* path) { EXPECT_NEAR(x(path), 0, 0.05f) << path << " is in"; };
  const float helpOut = x("Canvas/MenuCanvas/HelpPanel");
  pressTwice("MenuCanvas.OnClickHelp");
  in("Canvas/MenuCanvas/HelpPanel");
  pressTwice("HelpPanel.OnClickClose");
  EXPECT_NEAR(x("Canvas/MenuCanvas/HelpPanel"), helpOut, 0.05f);

  StartGame();
  Settle();
  const float tableOut = x("Canvas/UISuit");
  pressTwice("UIPanel.OnClickInfo");
  in("Canvas/UISuit");
  pressTwice("UISuit.OnClickClose");
  EXPECT_NEAR(x("Canvas/UISuit"), tableOut, 0.05f);

  flow().SwitchState(State::Failed);
  Settle();
  in("Canvas/JiesuanLoss");
  const float popupOut = x("Canvas/GonggongTanchuang");
  pressTwice("JiesuanLoss.OnClickTuichu");
  in("Canvas/GonggongTanchuang");
  pressTwice("GonggongTanchuang.OnClickQuxiao");
  EXPECT_NEAR(x("Canvas/GonggongTanchuang"), popupOut, 0.05f);
  pressTwice("JiesuanLoss.OnClickRestart");
  in("Canvas/GonggongTanchuang_isLook");
  pressTwice("GonggongTanchuang_isLook.OnClickQuxiao");
  EXPECT_NEAR(x("Canvas/GonggongTanchuang_isLook"), popupOut, 0.05f);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// The scene loaded again, as the rewarded video's reward does, while a discard still flies or waits
// out its closing wait: the discard's movement belonged to the scene that went. Left running it
// would reach its destroyed cards, or, done with them, request Deal over the reward's None, and the
// menu's start would never begin the next game.
class ReloadTest : public ImpatientPlayerTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Frames, ReloadTest, testing::Values(5, 30));

TEST_P(ReloadTest, AReloadEndsTheMovementsOfTheSceneThatWent) {
  StartGame();
  Settle();
  Give(0, 9);
  Tap(*hand().handCards[0]);
  Press("PokerTable.OnClickDiscard");
  Step(GetParam());
  world->LoadScene(scene::kMainScene);
  flow().SwitchState(State::None);
  Step();
  EXPECT_FALSE(Find<Tools>().IsMoving());
  Step(90);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
  EXPECT_EQ(flow().state, State::None);
  Press("MenuCanvas.OnClickStart");
  Settle();
  EXPECT_EQ(flow().shangdian->ShangdianZhanshiCount, 3) << "the next game began";
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// The cash-out panel's button stays shown once the panel has opened, up or down, and a script can
// press it either way, or end the shopping under the panel's shade. A cash-out with the panel down
// would pay the amount again; ending the shopping would leave the panel up over the level, where a
// cash-out would clear the play's cards off the table under its scoring.
TEST_F(ImpatientPlayerTest, TheCashOutActsOnlyWithItsPanelUpInTheShop) {
  StartGame();
  Settle();
  Give(0, 9);
  Give(1, 9);
  Press("Tixian.OnClickTixian");
  Settle();
  Press("UIPayout.OnClickCashout");
  Settle();
  const int32_t paid = panel().money_value;
  Press("UIPayout.OnClickCashout");
  Settle();
  EXPECT_EQ(panel().money_value, paid) << "paid once";

  flow().jifenPanel->GoToNext();  // the next level's opening
  Step();
  Press("Tixian.OnClickTixian");
  Settle();
  Press("Shangdian.OnClickEndBuy");
  EXPECT_TRUE(flow().shangdian->isShopOpen) << "the shade lies over the end of buying";
  Press("UIPayout.OnClickCashout");
  Settle();
  Press("Shangdian.OnClickEndBuy");
  ASSERT_FALSE(flow().shangdian->isShopOpen);
  for (const auto& card : hand().handCards) Tap(*card);
  Press("PokerTable.OnClickPlay");
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::Paishengji; }, 900));
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// A second press of the shop's before the flow has dealt the fresh offer the first asked for: a
// second refresh would be paid for and never dealt, and the end of buying would overwrite the deal's
// request and close the shop on an empty display, the refresh paid for and lost.
class SameFrameTest : public ImpatientPlayerTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Presses, SameFrameTest,
                         testing::Values("Shangdian.OnClickShuangxin", "Shangdian.OnClickEndBuy"),
                         [](const auto& p) {
                           return std::string(p.param).substr(std::string("Shangdian.").size());
                         });

TEST_P(SameFrameTest, APressBeforeTheFreshOfferIsDealtWaitsForIt) {
  StartGame();
  Settle();
  Give(0, 9);
  Press("Shangdian.OnClickShuangxin");
  Press(GetParam());
  Settle();
  EXPECT_EQ(panel().money_value, 9);
  EXPECT_EQ(pile().stackCount, 49);
  ASSERT_TRUE(flow().shangdian->isShopOpen);
  EXPECT_EQ(FaceUpOffers(), 3);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// A pair of nines on the table and a four left in the hand, played as the player would: the shop's
// end of buying, two taps, the play button. The moments below come while it is scored.
class ScoringMomentTest : public ImpatientPlayerTest,
                          public testing::WithParamInterface<std::pair<const char*, int>> {
 protected:
  void SetUp() override {
    ImpatientPlayerTest::SetUp();
    StartGame();
    Settle();
    Give(0, 9);
    Give(1, 9);
    spare = Give(2, 4).handle<Poker>();
    Press("Shangdian.OnClickEndBuy");
    Tap(*hand().handCards[0]);
    Tap(*hand().handCards[1]);
    ASSERT_EQ(panel().chips_value, DataManager::Instance().Chips.at(Suit::Pair));
    Press("PokerTable.OnClickPlay");
    ASSERT_EQ(settle().pokers.size(), 2u);
  }

  // Steps to the moment the parameter names, then its frames on.
  void StepToTheMoment() {
    const std::string moment = GetParam().first;
    if (moment == "counting") {
      ASSERT_TRUE(StepUntil([&] { return flow().state == State::Calculate; }));
    } else if (moment == "leaving") {
      ASSERT_TRUE(StepUntil([&] { return settle().pokers.empty() && Find<Tools>().IsMoving(); }));
    }
    Step(GetParam().second);
  }

  static int32_t PairOfNines() {
    const auto& data = DataManager::Instance();
    return (data.Chips.at(Suit::Pair) + 9 + 9) * data.Mult.at(Suit::Pair);
  }

  platform::Handle<Poker> spare;
};

INSTANTIATE_TEST_SUITE_P(Moments, ScoringMomentTest,
                         testing::Values(std::pair{"arriving", 5}, std::pair{"counting", 2},
                                         std::pair{"leaving", 10}),
                         [](const auto& p) { return std::string(p.param.first); });

// While a play is scored the hand takes no taps (a tap judges the hand again, and the sequence
// would score with the spare card's hand type) and no control that slides or moves anything acts:
// a discard's request for Deal could land in the frame the scoring requests the judgement, and a
// slide ending before the scoring's own movement would take its completion, judge the level early
// and clear the played cards off the table under that movement. The buttons of panels that are out
// of view stay shown to a script, so they are pressed as well.
TEST_P(ScoringMomentTest, NothingActsWhileAPlayIsScored) {
  StepToTheMoment();
  Tap(*spare);
  EXPECT_FALSE(spare->isSelected);
  for (const char* handler :
       {"PokerTable.OnClickDiscard", "PokerTable.OnClickSortByNumber", "UIPanel.OnClickInfo",
        "JiesuanLoss.OnClickTuichu", "JiesuanLoss.OnClickRestart", "JiesuanLoss.OnClickRank",
        "GonggongTanchuang.OnClickQuxiao", "GonggongTanchuang_isLook.OnClickQuxiao", "UISuit.OnClickClose"}) {
    EXPECT_FALSE(ButtonFor(handler).interactable()) << handler;
    Press(handler);
  }
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::Paishengji; }, 900))
      << "the level is judged and won; the flow is at " << StateName(flow().state);
  EXPECT_EQ(panel().total_value, PairOfNines());
  EXPECT_EQ(hand().handCards, std::vector{spare});
  EXPECT_EQ(panel().discard_value, 3);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// A fresh offer asked for while a discard or a sort still moves hand cards: the hand's movement
// would end during the deal and take the deal's turning up with it, leaving the later cards face
// down. The refresh waits for the hand instead.
class HandMovementTest : public ImpatientPlayerTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Buttons, HandMovementTest,
                         testing::Values("PokerTable.OnClickDiscard", "PokerTable.OnClickSortByNumber"),
                         [](const auto& p) {
                           return std::string(p.param).substr(std::string("PokerTable.OnClick").size());
                         });

TEST_P(HandMovementTest, AFreshOfferWaitsForTheHandAndIsDealtFaceUp) {
  StartGame();
  Settle();
  Give(0, 9);
  Give(1, 5);
  Tap(*hand().handCards[0]);
  Press(GetParam());
  Step(40);
  EXPECT_FALSE(ButtonFor("Shangdian.OnClickShuangxin").interactable());
  Press("Shangdian.OnClickShuangxin");
  Settle();
  if (panel().money_value == 10) {
    Press("Shangdian.OnClickShuangxin");  // once the hand is still
    Settle();
  }
  EXPECT_EQ(FaceUpOffers(), 3);
  EXPECT_EQ(panel().money_value, 9) << "one fresh offer, paid once";
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

}  // namespace
