#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "platform/ui/Widgets.h"

namespace {

using HandAreaTest = PlayTest;

std::vector<float> Xs(const PokerTable& hand) {
  std::vector<float> xs;
  for (const auto& card : hand.handCards) xs.push_back(card->rtf->anchoredPosition.x);
  return xs;
}

TEST_F(HandAreaTest, BoughtCardsStandOnTheComputedLayoutASelectedOneRaised) {
  Poker& a = Give(0, 5);
  Give(1, 9);
  Poker& c = Give(2, 12);
  Tap(c);

  EXPECT_EQ(hand().PokerCount->text, "3/6");
  const auto places = hand().GetPositions();
  ASSERT_EQ(places.size(), 3u);
  EXPECT_FLOAT_EQ(places[1].x, 1070.0f / 3 + 300);
  EXPECT_EQ(a.rtf->anchoredPosition, places[0]);
  EXPECT_FLOAT_EQ(c.rtf->anchoredPosition.y, places[2].y + c.moveDis);

  // A sale closes the gap at once; the raised card stays raised.
  hand().SellPoker(a.handle<Poker>());
  const auto after = hand().GetPositions();
  EXPECT_EQ(hand().handCards[0]->rtf->anchoredPosition, after[0]);
  EXPECT_FLOAT_EQ(c.rtf->anchoredPosition.x, after[1].x);
  EXPECT_FLOAT_EQ(c.rtf->anchoredPosition.y, after[1].y + c.moveDis);
}

TEST_F(HandAreaTest, PlayingSixCardsEmptiesTheHand) {
  for (int v = 2; v < 8; ++v) Tap(Give(v % 4, v));
  hand().ChupaiButton->gameObject().SetActive(true);

  hand().OnClickPlay();

  EXPECT_EQ(hand().havingCount, 0);
  EXPECT_TRUE(hand().handCards.empty());
  EXPECT_EQ(hand().PokerCount->text, "0/6");
  EXPECT_EQ(settle().pokers.size(), 6u);
  EXPECT_EQ(hand().discard.size(), 6u);
  EXPECT_FALSE(hand().ChupaiButton->gameObject().activeSelf());
}

TEST_F(HandAreaTest, PlayWithNothingSelectedOnlyShowsThePopup) {
  Give(0, 5);
  hand().OnClickPlay();
  EXPECT_EQ(hand().shoupaiText->popupText->text, "至少需要出一张牌！");
  EXPECT_TRUE(hand().shoupaiText->popupText->gameObject().activeSelf());
  EXPECT_EQ(hand().havingCount, 1);
  EXPECT_TRUE(settle().pokers.empty());
}

// Equal values end in the order the middle-pivot Hoare scheme gives: here the later 5 comes first,
// which a stable sort would not do.
TEST_F(HandAreaTest, SortByValueLaysOutHighestFirstInTheSchemesOrder) {
  Poker& fiveA = Give(0, 5);
  Poker& fourteen = Give(1, 14);
  Poker& nine = Give(2, 9);
  Poker& fiveB = Give(3, 5);
  const std::vector<float> slots = Xs(hand());

  hand().OnClickSortByNumber();
  StepSeconds(2);

  EXPECT_EQ(HandValues(), (std::vector<int32_t>{14, 9, 5, 5}));
  EXPECT_EQ(hand().handCards[0].raw(), &fourteen);
  EXPECT_EQ(hand().handCards[1].raw(), &nine);
  EXPECT_EQ(hand().handCards[2].raw(), &fiveB);
  EXPECT_EQ(hand().handCards[3].raw(), &fiveA);
  const std::vector<float> xs = Xs(hand());
  for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], slots[k], 0.01f) << "slot " << k;
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

TEST_F(HandAreaTest, SortBySeasonPutsWinterFirstAndRestoresEveryValue) {
  const std::vector<std::pair<int32_t, int32_t>> cards = {{0, 14}, {3, 2}, {1, 7}, {3, 11}, {0, 3}, {2, 2}};
  for (const auto& [suit, value] : cards) Give(suit, value);

  hand().OnClickSortByColor();
  for (size_t i = 0; i < cards.size(); ++i)
    EXPECT_EQ(hand().handCards[i]->info.value, cards[i].second) << "restored before the animation";
  StepSeconds(3);

  std::vector<std::pair<int32_t, int32_t>> order;
  for (const auto& card : hand().handCards) order.emplace_back(card->info.suit, card->info.value);
  EXPECT_EQ(order,
            (std::vector<std::pair<int32_t, int32_t>>{{3, 11}, {3, 2}, {2, 2}, {1, 7}, {0, 14}, {0, 3}}));
}

// The hand changes while the sort still moves. A purchase lets the animation finish, and the new
// card keeps its place at the end.
TEST_F(HandAreaTest, CardBoughtDuringTheSortAnimationKeepsItsPlaceAtTheEnd) {
  Give(0, 8);
  Give(1, 3);
  Give(2, 12);
  hand().OnClickSortByNumber();
  Step(3);
  Poker& joined = Give(3, 14);
  StepSeconds(2);

  EXPECT_EQ(HandValues(), (std::vector<int32_t>{12, 8, 3, 14}));
  EXPECT_EQ(hand().handCards.back().raw(), &joined);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// A sale ends the sort's movement early (the tween stops at the destroyed card), so the sort's
// completion comes with the next movement that finishes. By then two of four cards are gone and one
// has joined, so the sort's slots reach past the hand: the cards that left are skipped.
TEST_F(HandAreaTest, CardsSoldDuringTheSortAreSkippedWhenItCompletes) {
  Poker& eight = Give(0, 8);
  Poker& three = Give(1, 3);
  Give(2, 5);
  Give(3, 12);
  hand().OnClickSortByNumber();
  Step(3);
  hand().SellPoker(three.handle<Poker>());
  hand().SellPoker(eight.handle<Poker>());
  Give(0, 14);
  StepSeconds(2);
  log->Clear();  // the tween's line about the sold card it could not move on

  hand().OnClickDiscard();  // nothing selected: a movement of no card
  StepSeconds(1.5f);

  EXPECT_EQ(HandValues(), (std::vector<int32_t>{12, 5, 14}));
  EXPECT_EQ(hand().havingCount, 3);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

TEST_F(HandAreaTest, ThreeDiscardsThenNone) {
  for (int v = 2; v < 6; ++v) Give(0, v);
  int flown = 0;
  for (int round = 0; round < 4; ++round) {
    Tap(*hand().handCards.front());
    hand().OnClickDiscard();
    flown = static_cast<int>(hand().discard.size());
    StepSeconds(1.5f);
  }
  EXPECT_EQ(flown, 3) << "the fourth discard did nothing";
  EXPECT_EQ(hand().havingCount, 1);
  EXPECT_EQ(panel().discard_value, 0);
  EXPECT_FALSE(panel().CostDiscardTimes());
  EXPECT_TRUE(discardPile().qiPaiDui.empty()) << "discarded records do not go on the pile";
  EXPECT_EQ(flow().state, State::Play) << "each discard's move hands back through Deal";
}

// A sale judges what stays selected: of a selected 2 and king, the king counts alone; sold, the 2
// is the high card and counts, so the display and the play both make (5 + 2) x 1 = 7, not the
// king's leftover 5.
TEST_F(HandAreaTest, SaleJudgesTheRemainingSelectionAgainAndThePlayScoresIt) {
  Poker& two = Give(0, 2);
  Poker& king = Give(1, 13);
  Give(2, 4);
  Tap(two);
  Tap(king);
  ASSERT_EQ(panel().suit->text, "单枪匹马");
  ASSERT_FALSE(two.isEffective);
  const int32_t money = panel().money_value;

  king.OnClickSell();

  EXPECT_EQ(hand().havingCount, 2);
  EXPECT_EQ(panel().money_value, money + king.buyPrice - 1);
  ASSERT_EQ(discardPile().qiPaiDui.size(), 1u);
  EXPECT_EQ(discardPile().qiPaiDui[0].value, 13);
  EXPECT_EQ(panel().suit->text, "单枪匹马");
  EXPECT_TRUE(two.isEffective) << "the kept card was not judged again";
  EXPECT_EQ(panel().chips_value, 5);
  EXPECT_EQ(panel().mult_value, 1);
  EXPECT_EQ(panel().forecast_value, 7);

  flow().SwitchState(State::Play);
  hand().OnClickPlay();
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::NextTo; }));
  EXPECT_EQ(panel().total_value, 7);
}

// A discard takes every selected card, so nothing stays selected: the display stops showing the
// pair that has gone.
TEST_F(HandAreaTest, DiscardClearsTheDisplayOfTheCardsThatWent) {
  Poker& a = Give(0, 9);
  Poker& b = Give(1, 9);
  Give(2, 4);
  Tap(a);
  Tap(b);
  ASSERT_EQ(panel().suit->text, "兄弟");

  hand().OnClickDiscard();

  EXPECT_FALSE(panel().suit->gameObject().activeSelf());
  EXPECT_FALSE(panel().forecast->gameObject().activeSelf());
  EXPECT_EQ(panel().chips_value, 0);
  EXPECT_EQ(panel().mult_value, 0);
  StepSeconds(1.5f);
  EXPECT_FALSE(panel().suit->gameObject().activeSelf());
}

struct SortCase {
  const char* name;
  bool bySeason;
  std::vector<std::pair<int32_t, int32_t>> cards;  // (suit, value) in hand order
  std::vector<size_t> selected;                    // indices into cards
};

void PrintTo(const SortCase& c, std::ostream* os) {
  *os << c.name;
}

class SortRaiseTest : public PlayTest, public testing::WithParamInterface<SortCase> {};

// The raise goes with the selection through a sort: whichever slots the selected cards end in,
// they stand raised and every other card stands on the row.
TEST_P(SortRaiseTest, SelectedCardsStayRaised) {
  const SortCase& c = GetParam();
  std::vector<Poker*> given;
  for (const auto& [suit, value] : c.cards) given.push_back(&Give(suit, value));
  for (size_t i : c.selected) Tap(*given[i]);
  const float row = hand().GetPositions().at(0).y;

  if (c.bySeason)
    hand().OnClickSortByColor();
  else
    hand().OnClickSortByNumber();
  StepSeconds(2);

  int raised = 0;
  for (const auto& card : hand().handCards) {
    const float expected = row + (card->isSelected ? card->moveDis : 0);
    EXPECT_NEAR(card->rtf->anchoredPosition.y, expected, 0.01f) << "value " << card->info.value;
    raised += card->isSelected ? 1 : 0;
  }
  EXPECT_EQ(raised, static_cast<int>(c.selected.size()));
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Sorts, SortRaiseTest,
    testing::Values(SortCase{"LowestOfThreeByValue", false, {{0, 3}, {1, 9}, {2, 12}}, {0}},
                    SortCase{"TwoOfFiveByValue", false, {{0, 2}, {1, 14}, {2, 7}, {3, 5}, {0, 11}}, {0, 3}},
                    SortCase{"SpringCardBySeason", true, {{0, 8}, {3, 4}, {2, 6}, {1, 10}}, {0}}),
    [](const testing::TestParamInfo<SortCase>& param) { return std::string(param.param.name); });

}  // namespace
