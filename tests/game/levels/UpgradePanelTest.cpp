/*
 * Checks the upgrade panel that follows a won level: three cards leave the draw pile, one is
 * raised a level, and all three go back. The cards on the panel are objects made from records,
 * while the pile is the first stackCount entries of the shared PokerInfos table, so the tests
 * compare both sides. The last suite sets the pile's size by hand to find when the discard pile is
 * poured back into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "LevelsFixture.h"
#include "cards/DataManager.h"
#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"

namespace {

class UpgradePanelTest : public MainSceneTest {
 protected:
  PaiShengji& Panel() { return *Flow().paishengjiPanel; }
  Stack& Pile() { return *Flow().stack; }

  // A won first level, up to the dealt offer on the upgrade panel.
  void OpenAfterAWin() {
    // One point is enough to win the first level. The flow then needs a varying number of frames
    // to reach Paishengji, and one more step to act on it and deal.
    Ui().total_value = 1;
    Flow().SwitchState(State::NextTo);
    ASSERT_GE(StepUntil([&] { return Flow().state == State::Paishengji; }), 0);
    Step();
    Settle();
  }

  // The pile's records, bottom to top.
  std::vector<PokerInfo> PileRecords() {
    // Returns copies of the live part of the table; entries from stackCount on are not in the
    // pile.
    const auto& table = DataManager::Instance().PokerInfos;
    return {table.begin(), table.begin() + Pile().stackCount};
  }
  // A card is recognised by suit and value alone, since its level is what may have changed. The
  // result is -1 when the pile does not hold it, which no expected level matches.
  static int LevelOf(const std::vector<PokerInfo>& pile, const PokerInfo& card) {
    const auto it = std::find_if(pile.begin(), pile.end(), [&](const PokerInfo& r) {
      return r.suit == card.suit && r.value == card.value;
    });
    return it == pile.end() ? -1 : it->level;
  }
};

TEST_F(UpgradePanelTest, OpensWithThreeFaceUpCardsOfferingTheirUpgrade) {
  const int32_t pile = Pile().stackCount;
  OpenAfterAWin();
  EXPECT_FLOAT_EQ(Panel().rect().anchoredPosition.x, 0) << "slid in from 1130 to the left";
  ASSERT_EQ(Panel().PaishengjiZhanshiCount, 3);
  ASSERT_EQ(Panel().shengjiCards.size(), 3u);
  EXPECT_EQ(Pile().stackCount, pile - 3);
  // The width of 1070 is split into three equal steps from -400, giving about -400, -43.33 and
  // 313.33.
  const std::vector<float> xs{-400, -400 + 1070 / 3.0f, -400 + 2 * 1070 / 3.0f};
  for (size_t i = 0; i < 3; ++i) {
    const Poker& card = *Panel().shengjiCards[i];
    EXPECT_TRUE(card.inShengji);
    EXPECT_TRUE(card.ButtonUp->activeSelf());
    EXPECT_FALSE(card.IconBack->gameObject().activeSelf()) << "face up";
    EXPECT_NEAR(card.rect().anchoredPosition.x, xs[i], 0.01f);
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UpgradePanelTest, ChosenCardGoesBackOneLevelHigherAndTheOthersAsTheyCame) {
  OpenAfterAWin();
  // Counted with the three cards already out, hence the expected gain of 3.
  const int32_t pile = Pile().stackCount;
  std::vector<PokerInfo> offered;
  // The records are copied before the upgrade, because the card objects are gone once the panel
  // has closed.
  for (const auto& card : Panel().shengjiCards) offered.push_back(card->info);
  Poker& chosen = *Panel().shengjiCards[1];
  chosen.OnPointerClick({});
  chosen.OnClickUpgrande();
  EXPECT_EQ(chosen.levelText->text, "2") << "raised before the panel slides away";
  EXPECT_EQ(Panel().PaishengjiZhanshiCount, 0);
  EXPECT_TRUE(Panel().shengjiCards.empty());
  EXPECT_EQ(Pile().stackCount, pile + 3);
  EXPECT_EQ(Flow().state, State::Success);

  // Looked up by card, so the order in which the three return does not matter.
  const auto records = PileRecords();
  EXPECT_EQ(LevelOf(records, offered[0]), 1);
  EXPECT_EQ(LevelOf(records, offered[1]), 2);
  EXPECT_EQ(LevelOf(records, offered[2]), 1);
  Step();
  Settle();
  EXPECT_FLOAT_EQ(Panel().rect().anchoredPosition.x, -1130) << "slid back out";
  for (const auto& child : Panel().gameObject().children())
    EXPECT_EQ(child->GetComponent<Poker>(), nullptr) << "the cards are gone from the panel";

  // A card made from the raised record later, in level 5, scores 5 more than before.
  Flow().jifenPanel->HurdleIndex = 5;
  // Builds a card from a record and returns its chips. HurdleIndex must be set before this runs,
  // as the gain is checked for level 5.
  auto made = [&](const PokerInfo& record) {
    Poker& card =
        *world->Instantiate(Pile().cardTemplate, &Flow().shangdian->gameObject()).GetComponent<Poker>();
    card.InitPoker(record);
    return card.chips_value;
  };
  PokerInfo raised = offered[1];
  // The copy in offered[1] still has level 1, so it serves as the baseline; only this second copy
  // takes the raised level from the pile.
  raised.level = LevelOf(records, offered[1]);
  EXPECT_EQ(made(raised), made(offered[1]) + 5);
  EXPECT_EQ(Errors(), 0);
}

struct PourCase {
  const char* name;
  int32_t left;  // records in the draw pile as the panel opens
  bool poured;
};

void PrintTo(const PourCase& c, std::ostream* os) {
  *os << c.name;
}

class PourBackTest : public UpgradePanelTest, public testing::WithParamInterface<PourCase> {};

TEST_P(PourBackTest, DiscardPileReturnsOnlyWhenFewerThanFiveAreLeft) {
  const PourCase& c = GetParam();
  Qipaidui& discards = *Flow().qipaidui;
  const auto& table = DataManager::Instance().PokerInfos;
  // Six records from well above the shortened pile stand in as discards, so none is also among the
  // 4 or 5 left. The list and its counter are separate and have to grow together.
  for (int i = 40; i < 46; ++i) {
    discards.qiPaiDui.push_back(table[static_cast<size_t>(i)]);
    discards.qiPaiCount += 1;
  }
  // Lowering the count is all it takes to shorten the pile, as the table itself stays whole.
  Pile().stackCount = c.left;
  Panel().IsActive();
  Flow().SwitchState(State::Paishengji);
  Step();
  EXPECT_EQ(Panel().PaishengjiZhanshiCount, 3);
  EXPECT_EQ(discards.qiPaiCount, c.poured ? 0 : 6);
  EXPECT_EQ(discards.qiPaiDui.size(), c.poured ? 0u : 6u);
  // With 4 left, the six discards come in and three are dealt: 4 + 6 - 3 = 7. With 5 left there is
  // no pouring: 5 - 3 = 2.
  EXPECT_EQ(Pile().stackCount, c.left + (c.poured ? 6 : 0) - 3);
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(PileSize, PourBackTest,
                         testing::Values(PourCase{"FourLeft", 4, true}, PourCase{"FiveLeft", 5, false}),
                         [](const testing::TestParamInfo<PourCase>& p) { return p.param.name; });

}  // namespace
