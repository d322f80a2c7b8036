/*
 * Checks how the draw pile deals, shuffles, takes records in and gets the discards back. The pile
 * is the first stackCount records of the shared card table, with its top at stackCount - 1;
 * records above that are in the table but not in the pile. Tests set the table and stackCount
 * directly, call one pile method, then step frames, because dealt cards move one after another and
 * turn up on arrival. Turning up hangs on handlers in Tools::duringMove, which all movements
 * share, and the last two tests are about movements that meet there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/cards/CardTable.h"
#include "platform/util/Random.h"

namespace cards_test {
namespace {

using PilesTest = CardTableTest;

// Reduces records to suit and value, which are unique within the 52 numbered records, so two lists
// can be compared for order or, once sorted, for content.
std::vector<std::pair<int, int>> Keys(const std::vector<PokerInfo>& records) {
  std::vector<std::pair<int, int>> keys;
  for (const auto& r : records) keys.emplace_back(r.suit, r.value);
  return keys;
}

// The two displays a pile deals into, seen the same way.
class DealTest : public CardTableTest, public testing::WithParamInterface<bool> {
 protected:
  bool ToShop() const { return GetParam(); }
  // The shop is dealt to by DealCards and the upgrade panel by Fapai; both are held to the same
  // expectations.
  void Deal(int32_t n) { ToShop() ? pile->DealCards(n) : pile->Fapai(n); }
  const std::vector<platform::Handle<Poker>>& Cards() const {
    return ToShop() ? shop->shangdianCards : upgrade->shengjiCards;
  }
  int32_t Shown() const { return ToShop() ? shop->ShangdianZhanshiCount : upgrade->PaishengjiZhanshiCount; }
  platform::GameObject& Parent() const { return ToShop() ? shop->gameObject() : upgrade->gameObject(); }
  std::vector<platform::Vec2> Places() const {
    return ToShop() ? shop->GetPositions() : upgrade->GetPositions();
  }
  // Each display marks its cards with its own flag and its own button, and both must be on.
  bool Offered(const Poker& p) const {
    return ToShop() ? p.inShop && p.ButtonBuy->activeSelf() : p.inShengji && p.ButtonUp->activeSelf();
  }
};

// Runs once for each display. It checks the state straight after the call, before any frame has
// run, then follows the cards to their places.
TEST_P(DealTest, TakesTheTopRecordsAndTurnsEachCardUpAsItArrives) {
  EXPECT_EQ(pile->count->text, "52/52");
  Deal(3);
  const auto& cards = Cards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(pile->stackCount, 49);
  EXPECT_EQ(pile->count->text, "49/52");
  for (int k = 0; k < 3; ++k) {
    const Poker& card = *cards[static_cast<size_t>(k)];
    // Dealing goes down from the top: card 0 is record 51, which is suit 3 and value 14, and card
    // 2 is record 49.
    EXPECT_TRUE(SameCard(card.info, Numbered(51 - k))) << "card " << k << " is the record at " << 51 - k;
    EXPECT_EQ(card.gameObject().parent(), &Parent());
    EXPECT_TRUE(Offered(card));
    EXPECT_FALSE(FaceUp(card));
  }
  EXPECT_EQ(cards[2]->rect().anchoredPosition, pile->startPosition) << "new cards start at the pile";
  EXPECT_EQ(pile->newPokers, cards);
  // The pointer form of any_cast gives null when the value is empty or of another type, so the
  // upgrade case can be checked without an exception.
  const auto* handed = std::any_cast<platform::Handle<Poker>>(&settle->data);
  EXPECT_EQ(handed && *handed == cards[2], ToShop()) << "only shop cards go to the played-cards area";

  // Card k arrives after its tenth step, at frame 10 (k + 1).
  std::vector<int> arrivals(3, -1);
  // Notes the first frame in which each card is face up. Three cards need 30 frames, and the loop
  // runs to 40 so a late one still gets a number in the failure message.
  for (int frame = 1; frame <= 40; ++frame) {
    Step();
    for (size_t k = 0; k < 3; ++k)
      if (arrivals[k] < 0 && FaceUp(*cards[k])) arrivals[k] = frame;
  }
  EXPECT_THAT(arrivals, testing::ElementsAre(10, 20, 30));
  const auto places = Places();
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(cards[k]->rect().anchoredPosition.x, places[k].x, 1e-2);
    EXPECT_NEAR(cards[k]->rect().anchoredPosition.y, places[k].y, 1e-2);
  }
  EXPECT_NEAR(places[1].x, -43.333f, 1e-3);
  EXPECT_NEAR(places[2].x, 313.333f, 1e-3);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

// googletest allows only letters, digits and underscores in these names, and they must differ, so
// the bool is turned into a word.
INSTANTIATE_TEST_SUITE_P(Displays, DealTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Shop" : "Upgrade"; });

// With a count of 0 the deal still starts the movement for the cards already shown. A card pushed
// out of place by hand must come back, while no card is made and no record is used.
TEST_F(PilesTest, DealingZeroLaysTheDisplayOutAgainWithoutTouchingThePile) {
  pile->DealCards(2);
  Step(80);
  const auto places = shop->GetPositions();
  shop->shangdianCards[0]->rect().anchoredPosition = {0, 600};
  // A copy, since auto drops the reference that Table() returns; a reference would compare the
  // table with itself.
  const auto before = Table();
  pile->DealCards(0);
  Step(80);
  EXPECT_EQ(shop->shangdianCards.size(), 2u);
  EXPECT_EQ(PokerObjects(), 2);
  EXPECT_EQ(pile->stackCount, 50);
  EXPECT_EQ(Keys(Table()), Keys(before));
  EXPECT_NEAR(shop->shangdianCards[0]->rect().anchoredPosition.x, places[0].x, 1e-2);
  EXPECT_NEAR(shop->shangdianCards[0]->rect().anchoredPosition.y, places[0].y, 1e-2);
}

// One way for a deal of three to fall short. With two records left, two are dealt under a warning;
// with a table of 40 nothing is dealt and the count stays 52, under an error. A top record of
// value 15 is used up but makes no card, so 52 goes to 49 with two dealt.
struct ShortCase {
  const char* name;
  int tableSize;
  int32_t stackCount;
  int32_t topValue;  // replaces the top record's value when not 0
  int dealt;
  int32_t countAfter;
  platform::LogLevel level;
  const char* logged;
};
// googletest finds this by argument-dependent lookup, so it has to be in the namespace of
// ShortCase. Without it, a failure would print the struct as raw bytes.
void PrintTo(const ShortCase& c, std::ostream* os) {
  *os << c.name;
}

class ShortDealTest : public CardTableTest, public testing::WithParamInterface<ShortCase> {};

TEST_P(ShortDealTest, DealsWhatThePileHoldsAndNeverLeavesACardWithoutARecord) {
  const ShortCase& c = GetParam();
  // Assigns into the list that the pile also reads, so the pile sees the new size at once.
  Table() = NumberedTable(c.tableSize);
  // Needs a table of 52. The case with 40 records leaves topValue at 0 and so never gets here.
  if (c.topValue) Table()[51].value = c.topValue;
  pile->stackCount = c.stackCount;
  pile->DealCards(3);
  Step();
  EXPECT_TRUE(log->ContainsText(c.logged));
  // The fixture clears the log at the end of its set-up, so the single message counted here comes
  // from this deal.
  EXPECT_EQ(log->Count(c.level), 1);
  EXPECT_EQ(shop->ShangdianZhanshiCount, c.dealt);
  EXPECT_EQ(PokerObjects(), c.dealt) << "every card object on the table has its record";
  EXPECT_EQ(pile->stackCount, c.countAfter);
  for (const auto& card : shop->shangdianCards) EXPECT_GE(card->info.value, 2);
  Step(60);
  for (const auto& card : shop->shangdianCards) EXPECT_TRUE(FaceUp(*card)) << "what was dealt still arrives";
}

INSTANTIATE_TEST_SUITE_P(
    Piles, ShortDealTest,
    testing::Values(ShortCase{"TwoLeft", 52, 2, 0, 2, 0, platform::LogLevel::Warning, "牌堆只剩 2 张"},
                    ShortCase{"EmptyPile", 52, 0, 0, 0, 0, platform::LogLevel::Warning, "牌堆只剩 0 张"},
                    ShortCase{"TableOf40", 40, 52, 0, 0, 52, platform::LogLevel::Error, "牌表只有 40 张牌"},
                    ShortCase{"TopValue15", 52, 52, 15, 2, 49, platform::LogLevel::Error, "牌值 15"}),
    [](const testing::TestParamInfo<ShortCase>& p) { return std::string(p.param.name); });

// With 40 records and a count of 52, the pile would reach past the table's end. Shuffle logs and
// returns, RandomInsert throws, and neither may change the table or the count first.
TEST_F(PilesTest, ShortTableRefusesToShuffleAndToInsert) {
  Table() = NumberedTable(40);
  pile->Shuffle();
  EXPECT_TRUE(log->ContainsText("牌表只有 40 张牌"));
  EXPECT_EQ(Keys(Table()), Keys(NumberedTable(40)));
  EXPECT_THROW(pile->RandomInsert(Numbered(3)), std::out_of_range);
  EXPECT_EQ(Keys(Table()), Keys(NumberedTable(40)));
  EXPECT_EQ(pile->stackCount, 52);
}

// Inserting into a pile of 30 makes it 31: the new record goes to one of the places 0 to 29, those
// at and after it move up by one, and slot 30 takes the last of them. Slots 31 to 51 must not
// change. Only a full table has to grow.
TEST_F(PilesTest, RandomInsertShiftsOnlyTheRecordsAtAndAboveItsPlace) {
  struct Case {
    const char* name;
    int32_t stackCount;
    size_t tableAfter;
  };
  // Suit 7 does not occur in the numbered table, whose suits are 0 to 3, so the search below can
  // find only this record.
  const PokerInfo marker{7, 7, nullptr, 9, 4, 9};
  for (const Case& c :
       {Case{"empty pile", 0, 52}, Case{"part of the table", 30, 52}, Case{"full table grows", 52, 53}}) {
    // Many seeds, so that many places are drawn, the ends of the pile among them. Table, count and
    // seed are set anew each time, which lets a failing seed be run alone.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      Table() = NumberedTable(52);
      pile->stackCount = c.stackCount;
      platform::Random::Shared().Seed(seed);
      // Taken after stackCount is set and before the insert, because PileRecords copies just the
      // first stackCount records.
      const auto before = PileRecords();
      pile->RandomInsert(marker);
      EXPECT_EQ(pile->stackCount, c.stackCount + 1);
      EXPECT_EQ(pile->count->text, std::to_string(c.stackCount + 1) + "/52");
      EXPECT_EQ(Table().size(), c.tableAfter);
      auto after = PileRecords();
      const auto at =
          std::find_if(after.begin(), after.end(), [&](const PokerInfo& r) { return SameCard(r, marker); });
      ASSERT_NE(at, after.end());
      // The max covers the empty pile, where place 0 is the only one. For 30 records the highest
      // place allowed is 29, so the old top record stays on top.
      EXPECT_LT(at - after.begin(), std::max(c.stackCount, 1))
          << "a place within the pile, never above its top";
      // With the new record taken out, what is left must equal the old pile in order, not just in
      // content.
      after.erase(at);
      EXPECT_EQ(Keys(after), Keys(before)) << "the others keep their order";
      for (size_t i = static_cast<size_t>(c.stackCount) + 1; i < Table().size(); ++i)
        EXPECT_TRUE(SameCard(Table()[i], Numbered(static_cast<int>(i)))) << "slot " << i << " above the pile";
    }
  }
}

TEST_F(PilesTest, ShuffleMixesOnlyThePile) {
  struct Case {
    int32_t stackCount;
    bool changesOrder;
  };
  // Piles of 0 and 1 have only one order. For 30 or 52 records, coming out unchanged is possible
  // but too unlikely to matter.
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{30, true}, Case{52, true}}) {
    SCOPED_TRACE(c.stackCount);
    Table() = NumberedTable(52);
    pile->stackCount = c.stackCount;
    pile->Shuffle();
    auto pileKeys = Keys(PileRecords());
    auto expected = Keys(NumberedTable(c.stackCount));  // the pile as it was
    // Has to come before the sorting below, which removes the order this line looks at.
    EXPECT_EQ(pileKeys != expected, c.changesOrder);
    std::sort(pileKeys.begin(), pileKeys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pileKeys, expected) << "the same records";
    for (int i = c.stackCount; i < 52; ++i)
      EXPECT_TRUE(SameCard(Table()[static_cast<size_t>(i)], Numbered(i)))
          << "slot " << i << " above the pile";
  }
}

// Every order of a small pile comes out about equally often: 24000 shuffles of three records give
// each of the six orders near 4000 times (a standard deviation is 58). A shuffle that drew each
// swap from the whole pile (some orders 5/27, others 4/27 of the time), or never left a record in
// place (two orders only), falls far outside.
TEST_F(PilesTest, ShuffleGivesEveryOrderEvenly) {
  platform::Random::Shared().Seed(11);
  std::map<std::vector<std::pair<int, int>>, int> orders;
  // Each shuffle is ten thousand swaps: 3000 of them give each of the six orders about 500 times
  // (a spread of about 20), enough to see one order favoured or missing.
  for (int n = 0; n < 3000; ++n) {
    // Starts every shuffle from the same order. Shuffling the last result again would even out a
    // bias over the rounds and hide it.
    Table() = NumberedTable(52);
    pile->stackCount = 3;
    pile->Shuffle();
    ++orders[Keys(PileRecords())];
  }
  // Three different records have 3 x 2 x 1 = 6 orders. An order that never came up would have no
  // entry in the map, so the loop below could not notice it.
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 500, 100);
}

// Starts at 47 so that the five returned records bring the pile to 52. The discard pile's list and
// its counter are separate fields, filled together here and both expected to be empty afterwards.
TEST_F(PilesTest, DiscardPileReturnsEveryRecordAndEmpties) {
  pile->stackCount = 47;
  for (int i = 0; i < 5; ++i) {
    // Suit 9 is not used in the numbered table, so each returned record can be counted: it must be
    // in the pile exactly once, with its level 3 kept.
    discard->qiPaiDui.push_back(PokerInfo{9, i, nullptr, 1, 3, 0});
    discard->qiPaiCount += 1;
  }
  discard->DiscardQipaidui();
  EXPECT_EQ(pile->stackCount, 52);
  EXPECT_EQ(pile->count->text, "52/52");
  EXPECT_TRUE(discard->qiPaiDui.empty());
  EXPECT_EQ(discard->qiPaiCount, 0);
  const auto records = PileRecords();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [&](const PokerInfo& r) { return r.suit == 9 && r.value == i && r.level == 3; }),
              1);
}

// The new records land at 52 and 53, past the pile's top at 51. Neither the count nor its label
// changes, so a deal would still begin with record 51.
TEST_F(PilesTest, AddCardToDeckAppendsOutsideThePile) {
  pile->AddCardsToDeck({Numbered(3), Numbered(4)});
  EXPECT_EQ(Table().size(), 54u);
  EXPECT_TRUE(SameCard(Table()[52], Numbered(3)));
  EXPECT_TRUE(SameCard(Table()[53], Numbered(4)));
  EXPECT_EQ(pile->stackCount, 52);
  EXPECT_EQ(pile->count->text, "52/52");
}

// Runs two movements at once through the same Tools. When the slide ends, the shared handlers go,
// those of the deal included, so cards that arrive later are moved but not turned.
TEST_F(PilesTest, PanelSlideEndingDuringADealLeavesTheLaterCardsFaceDown) {
  const auto slidingPanel = upgrade->rect().handle<platform::RectTransform>();
  tools->Move(slidingPanel, {1130, 0}, 10, State::None);
  // Places the deal so that its cards arrive at frames 50, 60 and 70, on both sides of the slide's
  // end at 58.
  Step(40);
  pile->DealCards(3);
  Step(100);
  const auto& cards = shop->shangdianCards;
  EXPECT_TRUE(FaceUp(*cards[0])) << "arrived at frame 50, before the slide ended at 58";
  EXPECT_FALSE(FaceUp(*cards[1]));
  EXPECT_FALSE(FaceUp(*cards[2]));
  EXPECT_NEAR(cards[2]->rect().anchoredPosition.x, shop->GetPositions()[2].x, 1e-2) << "they still arrive";
}

TEST_F(PilesTest, LeftOverTurnUpHandlersPassOverIndicesPastTheDisplay) {
  pile->DealCards(3);
  // At frame 15 the first card has arrived, the second is on its way and the third has not begun
  // to move.
  Step(15);
  // The third card is bought and goes while the deal is still moving it: that movement fails and
  // leaves Reverse subscribed.
  const auto bought = shop->shangdianCards[2];
  // The handle was copied first, as this removes it from the list. List and counter are lowered
  // together to keep them equal.
  shop->shangdianCards.pop_back();
  shop->ShangdianZhanshiCount -= 1;
  world->Destroy(bought->gameObject());
  Step(60);
  // The one error is the failed movement. It never reached its normal end, where the handlers are
  // cleared, so one is still subscribed.
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 1);
  EXPECT_EQ(tools->duringMove.size(), 1u);
  log->Clear();

  // The next movement, of five elements, calls it with 0 to 4.
  Tools::Elements five;
  // Five elements against the two cards left in the shop: the calls with 2, 3 and 4 have no card
  // and must be passed over.
  for (int i = 0; i < 5; ++i)
    five.push_back(world->CreateObject("E", canvas).rect().handle<platform::RectTransform>());
  tools->Move(five, {{}, {}, {}, {}, {}}, 1, State::None);
  Step(60);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
  // This movement ends normally, so the handler left by the failed one is now gone too.
  EXPECT_TRUE(tools->duringMove.empty());
  // Direct calls for both ends: an index below zero, and one past the upgrade panel, which holds
  // no cards in this test.
  pile->Reverse(-1);
  pile->ReverseShengji(7);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace cards_test
