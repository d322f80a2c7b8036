/*
 * Follows a card through what can happen to it: it is made from a record, wobbles, is tapped,
 * hovered over, scored, bought, upgraded or sold. Creation works out chips, name and description
 * at once, while prices, level text and the wobble come with the card's first frame, so tests step
 * once before checking or tapping. A card also changes other objects, such as the money and chip
 * counters, the discard pile and the hand, and the tests check these along with it. A card being
 * destroyed goes at the end of the frame, so its handle is checked after a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/cards/CardTable.h"
#include "platform/ui/Pointer.h"

namespace cards_test {
namespace {

using PokerTest = CardTableTest;

TEST_F(PokerTest, InitPokerTakesChipsNameAndDescriptionFromTheRecordAndTheLevelNumber) {
  struct Case {
    int32_t suit, value, level, hurdle;
    int32_t chips, levelScore;
    const char* name;
  };
  // Chips are a base from the value plus (level - 1) x the level number: value 5, level 3, number
  // 4 gives 5 + 2 x 4 = 13. Here 2 to 10 count as themselves, 12 gives 10 and 14 gives 11. Suits
  // -1 and 5 both take the prefix for any suit, and value 1 shares its animal with 14.
  const Case cases[] = {
      {0, 14, 1, 1, 11, 0, "春猫"}, {1, 12, 1, 1, 10, 0, "夏狗"}, {3, 10, 1, 2, 10, 0, "冬猴"},
      {1, 7, 1, 1, 7, 0, "夏蛇"},   {2, 5, 3, 4, 13, 8, "秋兔"},  {3, 2, 1, 9, 2, 0, "冬鼠"},
      {2, 14, 1, 1, 11, 0, "秋猫"}, {5, 3, 1, 1, 3, 0, "任意牛"}, {-1, 1, 2, 5, 6, 5, "任意猫"},
  };
  // The same picture for every record, though it matches just one of them, shows that the icon
  // comes from the record and is not worked out from suit and value.
  const auto sprite = platform::Resources::LoadSprite("2/5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jifen->HurdleIndex = c.hurdle;
    Poker& card = MakeCard({c.suit, c.value, sprite, 2, c.level, 1});
    EXPECT_EQ(card.chips_value, c.chips);
    EXPECT_EQ(card.levelScore, c.levelScore);
    EXPECT_EQ(card.chips->text, std::to_string(c.chips));
    EXPECT_EQ(card.Name->text, c.name);
    EXPECT_EQ(card.description->text, "加" + std::to_string(c.chips) + "积分");
    EXPECT_EQ(card.Icon->sprite, sprite);
    EXPECT_FALSE(FaceUp(card));
    EXPECT_FALSE(Shown(card.Info));
    // The level number is read once: a card keeps its chips when the level moves on.
    jifen->HurdleIndex += 3;
    Step();
    EXPECT_EQ(card.chips_value, c.chips);
  }
}

TEST_F(PokerTest, RefusesAValueTheTablesCannotHold) {
  for (int32_t value : {-1, 15, 99}) {
    log->Clear();
    // Instantiated directly, because the result of InitPoker is what is being asked for here.
    platform::GameObject& object = world->Instantiate(pile->cardTemplate, &hand->gameObject());
    const auto card = object.GetHandle<Poker>();
    EXPECT_FALSE(card->InitPoker({0, value, nullptr, 1, 1, 0}));
    EXPECT_TRUE(log->ContainsText("牌值 " + std::to_string(value))) << value;
    Step();
    EXPECT_FALSE(card.alive()) << "no card stays on the table with value " << value;
  }
}

TEST_F(PokerTest, FirstFrameCopiesThePricesAndStartsTheWobbleFromAWholeAngle) {
  // Sixty cards, so that each of the six whole angles has ample chance to turn up.
  std::set<long> starts;
  for (int i = 0; i < 60; ++i) {
    Poker& card = MakeCard({1, 9, nullptr, 3, 2, 5});
    Step();
    EXPECT_EQ(card.level, 2);
    EXPECT_EQ(card.buyPrice, 3);
    EXPECT_EQ(card.sellPrice, 5);
    EXPECT_EQ(card.buyText->text, "$3");
    EXPECT_EQ(card.sellText->text, "$5");
    EXPECT_EQ(card.levelText->text, "2");
    EXPECT_FALSE(card.chips->gameObject().activeSelf());
    // Its first frame has already turned it once, upwards.
    const float start = card.deltaZ - 2 * kFrame;
    EXPECT_NEAR(start, std::round(start), 1e-4);
    starts.insert(std::lround(start));
  }
  EXPECT_EQ(starts, (std::set<long>{-3, -2, -1, 0, 1, 2}));
}

TEST_F(PokerTest, WobbleSwingsAtTwoDegreesASecondAndStopsWhenShakingEnds) {
  Poker& card = MakeCard({0, 4, nullptr, 1, 1, 0});
  Step();
  // Starting from a known angle outside the swing of 2 degrees either way makes the frame of the
  // first turn predictable.
  card.deltaZ = -3;
  card.toRight = true;
  float lowest = 0, highest = 0, previous = -3;
  int firstTurn = -1;
  for (int frame = 1; frame <= 600; ++frame) {
    Step();
    EXPECT_EQ(card.rect().rotation, card.deltaZ);
    EXPECT_NEAR(std::fabs(card.deltaZ - previous), 2 * kFrame, 1e-4);
    if (firstTurn < 0 && card.deltaZ < previous) firstTurn = frame;
    // The climb from -3 is left out, or it would be recorded as the lowest angle.
    if (frame > 150) {
      lowest = std::min(lowest, card.deltaZ);
      highest = std::max(highest, card.deltaZ);
    }
    previous = card.deltaZ;
  }
  // From -3 up past 2 takes 2.5 s.
  EXPECT_EQ(firstTurn, 152);
  EXPECT_GT(highest, 2);
  EXPECT_LT(lowest, -2);
  // The turn comes after the limit is passed, so one step of overshoot is allowed, plus rounding.
  EXPECT_LE(highest, 2 + 2 * kFrame + 1e-4);
  EXPECT_GE(lowest, -2 - 2 * kFrame - 1e-4);

  card.shaking = false;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_EQ(card.rect().rotation, 0);
  }
}

TEST_F(PokerTest, TapsRaiseAndLowerTheCardAndShowTheButtonItsPlaceOffers) {
  enum Place { kShop, kUpgrade, kHand };
  struct Case {
    const char* name;
    Place place;
    bool shopOpen;
    // Buy, upgrade and sell buttons shown: before any tap, after one, after two.
    std::array<bool, 3> before, once, twice;
  };
  // Shop and upgrade cards show their button before they are raised, yet lowering them hides it. A
  // hand card's sell button needs both a raised card and an open shop.
  const Case cases[] = {
      {"shop card", kShop, true, {true, false, false}, {true, false, false}, {false, false, false}},
      {"upgrade card", kUpgrade, true, {false, true, false}, {false, true, false}, {false, false, false}},
      {"hand card, shop open",
       kHand,
       true,
       {false, false, false},
       {false, false, true},
       {false, false, false}},
      {"hand card, shop closed",
       kHand,
       false,
       {false, false, false},
       {false, false, false},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop->isShopOpen = c.shopOpen;
    panel->refreshes.clear();
    Poker& card = MakeCard({0, 8, nullptr, 2, 1, 1});
    if (c.place == kShop) shop->AddPoker(card.handle<Poker>());
    if (c.place == kUpgrade) upgrade->AddPoker(card.handle<Poker>());
    Step();
    const platform::Vec2 rest = card.rect().anchoredPosition;
    auto buttons = [&] {
      return std::array<bool, 3>{Shown(card.ButtonBuy), Shown(card.ButtonUp), Shown(card.ButtonSell)};
    };
    EXPECT_EQ(buttons(), c.before);
    ASSERT_TRUE(platform::PointerInput::SendClick(card.gameObject(), {}));
    EXPECT_TRUE(card.isSelected);
    EXPECT_EQ(card.rect().anchoredPosition.y, rest.y + 35);
    EXPECT_EQ(buttons(), c.once);
    ASSERT_TRUE(platform::PointerInput::SendClick(card.gameObject(), {}));
    EXPECT_FALSE(card.isSelected);
    EXPECT_EQ(card.rect().anchoredPosition.y, rest.y);
    EXPECT_EQ(buttons(), c.twice);
    EXPECT_EQ(panel->refreshes, (std::vector<Suit>{Suit::None, Suit::None})) << "each tap re-judges the hand";
  }
}

TEST_F(PokerTest, HoverShowsTheInfoBoxAndEnlargesTheCard) {
  Poker& card = MakeCard({0, 8, nullptr, 2, 1, 1});
  Step();
  ASSERT_TRUE(platform::PointerInput::SendEnter(card.gameObject(), {}));
  EXPECT_TRUE(Shown(card.Info));
  EXPECT_EQ(card.rect().localScale, (platform::Vec3{1.03f, 1.03f, 1}));
  ASSERT_TRUE(platform::PointerInput::SendExit(card.gameObject(), {}));
  EXPECT_FALSE(Shown(card.Info));
  EXPECT_EQ(card.rect().localScale, (platform::Vec3{1, 1, 1}));
}

TEST_F(PokerTest, ScoringEffectShowsAndAddsTheChipsAndPulses) {
  // Set before the card is made, because the level number is read at that moment.
  jifen->HurdleIndex = 2;
  Poker& card = MakeCard({0, 13, nullptr, 2, 2, 1});  // 10 + 1 x 2
  Step();
  panel->chips_value = 5;
  card.PlayEffect(0.5f);
  // The 5 already there plus the card's 12.
  EXPECT_EQ(panel->chips_value, 17);
  EXPECT_TRUE(card.chips->gameObject().activeSelf());
  EXPECT_EQ(card.rect().localScale.x, 1.04f);
  // Frames are 1/60 s: the pulse of 0.1 s ends at the 6th step and the wait of 0.5 s at the 30th,
  // 5 + 1 + 23 + 1.
  Step(5);
  EXPECT_EQ(card.rect().localScale.x, 1.04f);
  Step();
  EXPECT_EQ(card.rect().localScale.x, 1.0f) << "the pulse lasts 0.1 s";
  Step(23);
  EXPECT_TRUE(card.chips->gameObject().activeSelf());
  Step();
  EXPECT_FALSE(card.chips->gameObject().activeSelf()) << "the label shows for the wait, 0.5 s";
  EXPECT_EQ(panel->chips_value, 17);
}

// Precondition: the object carries a Button, as the result is used without a test.
platform::Button& ButtonOf(const platform::Handle<platform::GameObject>& object) {
  return *object->GetComponent<platform::Button>();
}

TEST_F(PokerTest, SaleCreditsTheBuyPriceLessOneAndSendsTheRecordToTheDiscardPile) {
  panel->money_value = 10;
  Poker& kept = HandCard({1, 6, nullptr, 2, 1, 1});
  Poker& sold = HandCard({2, 9, nullptr, 3, 1, 5});  // the shown sale price is not what is paid
  Step();
  // Taken before the sale, as a handle can still be asked whether its card lives once the card is
  // gone.
  const auto soldHandle = sold.handle<Poker>();
  ASSERT_TRUE(platform::PointerInput::SendClick(sold.gameObject(), {}));
  ASSERT_TRUE(Shown(sold.ButtonSell));
  ASSERT_TRUE(ButtonOf(sold.ButtonSell).HasListener("Poker.OnClickSell"));
  ButtonOf(sold.ButtonSell).Click();
  // 10 + (3 - 1) = 12; paying the sale price of 5 would give 15.
  EXPECT_EQ(panel->money_value, 12);
  ASSERT_EQ(discard->qiPaiDui.size(), 1u);
  EXPECT_TRUE(SameCard(discard->qiPaiDui[0], {2, 9, nullptr, 3, 1, 5}));
  EXPECT_EQ(discard->qiPaiCount, 1);
  EXPECT_THAT(hand->handCards, testing::ElementsAre(kept.handle<Poker>()));
  EXPECT_EQ(hand->havingCount, 1);
  EXPECT_EQ(hand->PokerCount->text, "1/6");
  Step();
  EXPECT_FALSE(soldHandle.alive());

  // A card that is not in the hand sells for nothing.
  Poker& shopCard = MakeCard({0, 4, nullptr, 3, 1, 2}, &shop->gameObject());
  shopCard.OnClickSell();
  EXPECT_EQ(panel->money_value, 12);
  EXPECT_EQ(discard->qiPaiCount, 1);
  EXPECT_EQ(hand->havingCount, 1);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

TEST_F(PokerTest, BuyButtonHandsThisCardToTheFlowsShop) {
  pile->DealCards(3);
  Step(80);  // dealt: a card the deal still moves cannot be bought
  Poker& second = *shop->shangdianCards.at(1);
  ASSERT_TRUE(ButtonOf(second.ButtonBuy).HasListener("Poker.OnClickBuy"));
  ButtonOf(second.ButtonBuy).Click();
  // One entry with this very card: a click that handed over the first card, or did so twice, would
  // fail.
  EXPECT_THAT(shop->bought, testing::ElementsAre(second.handle<Poker>()));
}

TEST_F(PokerTest, UpgradeRaisesTheLabelBeforeTheSlideAndReturnsEveryCardWithItsLevel) {
  upgrade->Fapai();
  Step(80);
  ASSERT_EQ(upgrade->shengjiCards.size(), 3u);
  // The handles and the chosen record are copied, because the upgrade empties the list and
  // destroys the cards.
  const auto offered = upgrade->shengjiCards;
  const PokerInfo chosen = offered[1]->info;
  ASSERT_TRUE(ButtonOf(offered[1]->ButtonUp).HasListener("Poker.OnClickUpgrande"));
  ButtonOf(offered[1]->ButtonUp).Click();

  // One inner list means one slide; its labels were noted with the chosen card already at 2.
  EXPECT_THAT(upgrade->levelsAtSlide, testing::ElementsAre(std::vector<std::string>{"1", "2", "1"}));
  EXPECT_EQ(flow->state, State::Success);
  EXPECT_EQ(upgrade->PaishengjiZhanshiCount, 0);
  EXPECT_TRUE(upgrade->shengjiCards.empty());
  EXPECT_EQ(pile->stackCount, 52);
  // Counted as well, so that a pile without the chosen card cannot pass.
  int raised = 0;
  for (const PokerInfo& record : PileRecords()) {
    const bool isChosen = record.suit == chosen.suit && record.value == chosen.value;
    EXPECT_EQ(record.level, isChosen ? 2 : 1);
    raised += isChosen;
  }
  EXPECT_EQ(raised, 1);
  Step();
  for (const auto& card : offered) EXPECT_FALSE(card.alive());

  // A card made later from the raised record, in level 5, brings 5 chips more.
  jifen->HurdleIndex = 5;
  PokerInfo record = chosen;
  record.level = 2;
  EXPECT_EQ(MakeCard(record).chips_value, Poker::BaseChips(chosen.value) + 5);
}

}  // namespace
}  // namespace cards_test
