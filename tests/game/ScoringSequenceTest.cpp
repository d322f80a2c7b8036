#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "levels/Jifen.h"
#include "platform/ui/Widgets.h"

namespace {

using ScoringSequenceTest = PlayTest;

// The labels follow every change of selection: one card is a high card, none hides the hand type.
TEST_F(ScoringSequenceTest, DisplayFollowsTheSelection) {
  EXPECT_EQ(panel().money->text, "$10/20");
  EXPECT_EQ(panel().chips->text, "0");
  EXPECT_EQ(panel().mult->text, "0");
  EXPECT_EQ(panel().total->text, "0");
  Poker& card = Give(0, 7);

  Tap(card);
  EXPECT_EQ(panel().suit->text, "单枪匹马");
  EXPECT_TRUE(panel().suit->gameObject().activeSelf());
  EXPECT_EQ(panel().chips->text, "5");
  EXPECT_EQ(panel().mult->text, "1");
  EXPECT_TRUE(card.isEffective);

  Tap(card);
  EXPECT_FALSE(panel().suit->gameObject().activeSelf());
  EXPECT_FALSE(panel().level->gameObject().activeSelf());
  EXPECT_EQ(panel().chips->text, "0");
  EXPECT_EQ(panel().mult->text, "0");
}

// The display survives a reload of the scene; it takes over the new scene's parts and labels and
// starts a new game, so the reloaded table plays as the first one did.
TEST_F(ScoringSequenceTest, AReloadedSceneHandsItsPartsToTheSurvivingDisplay) {
  UIPanel& kept = panel();
  kept.ChangeMoney(-7);
  world->LoadScene(scene::kMainScene);
  Step(2);
  ASSERT_EQ(&panel(), &kept);
  EXPECT_TRUE(kept.pokerTable.Is(&hand()));
  EXPECT_EQ(kept.money_value, 10);
  EXPECT_EQ(kept.money->text, "$10/20");

  Tap(Give(1, 12));
  EXPECT_EQ(kept.suit->text, "单枪匹马");
  EXPECT_EQ(kept.chips->text, "5");
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// A pair of 9s, one of them level 3 (in level 1 it brings 2 more chips): the pair's base 10 chips
// and multiplier 2, plus 9 and 11 from the counting cards, make (10 + 9 + 11) x 2 = 60.
TEST_F(ScoringSequenceTest, PlayAddsChipsTimesMultiplierAfterTheSequence) {
  Poker& plain = Give(0, 9);
  Poker& levelled = Give(1, 9, 3);
  Give(2, 4);
  Tap(plain);
  Tap(levelled);
  ASSERT_EQ(panel().chips_value, 10);
  ASSERT_EQ(panel().mult_value, 2);
  ASSERT_EQ(levelled.chips_value, 11);

  hand().OnClickPlay();
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::NextTo; }));

  EXPECT_EQ(panel().total_value, 60);
  EXPECT_EQ(panel().total->text, "60");
  // The refresh after the total finds nothing selected any more.
  EXPECT_EQ(panel().chips_value, 0);
  EXPECT_EQ(panel().mult_value, 0);
  EXPECT_FALSE(panel().suit->gameObject().activeSelf());
  ASSERT_EQ(discardPile().qiPaiDui.size(), 2u);
  EXPECT_EQ(discardPile().qiPaiCount, 2);
  EXPECT_EQ(discardPile().qiPaiDui[1].level, 3);
  EXPECT_TRUE(settle().pokers.empty());
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

struct Frame {
  double time;
  State state;
  int32_t chips;
};

// Five cards of which three count (three 8s): they line up, only the three rise by 30, count 0.5 s
// apart, 0.1 s later leave, and the last request is NextTo, never Deal.
TEST_F(ScoringSequenceTest, TimingOfAPlayWithThreeCountingCards) {
  const std::vector<std::pair<int32_t, int32_t>> cards = {{0, 8}, {1, 2}, {2, 8}, {3, 5}, {1, 8}};
  std::vector<Poker*> played;
  for (const auto& [suit, value] : cards) {
    played.push_back(&Give(suit, value));
    Tap(*played.back());
  }
  ASSERT_EQ(panel().suit->text, "三兄弟");
  hand().OnClickPlay();

  std::vector<Frame> frames;
  bool liftSeen = false;
  ASSERT_TRUE(StepUntil([&] {
    frames.push_back({world->time(), flow().state, panel().chips_value});
    if (flow().state == State::Calculate && !liftSeen) {
      liftSeen = true;
      for (size_t i = 0; i < played.size(); ++i) {
        const float rowX = 900.0f / 5 * static_cast<float>(i) + 100;
        const float rowY = played[i]->isEffective ? 980.0f : 950.0f;
        EXPECT_NEAR(played[i]->rtf->anchoredPosition.x, rowX, 0.01f) << "card " << i;
        EXPECT_NEAR(played[i]->rtf->anchoredPosition.y, rowY, 0.01f) << "card " << i;
      }
    }
    return flow().state == State::NextTo;
  }));
  ASSERT_TRUE(liftSeen);

  std::vector<double> counted;  // when the chips grew
  double discardAt = -1;
  for (size_t f = 1; f < frames.size(); ++f) {
    if (frames[f].chips > frames[f - 1].chips) counted.push_back(frames[f].time);
    if (frames[f].state == State::Discard && discardAt < 0) discardAt = frames[f].time;
    EXPECT_NE(frames[f].state, State::Deal) << "at " << frames[f].time;
  }
  const double frame = 1.0 / 60;
  ASSERT_EQ(counted.size(), 3u);
  for (size_t k = 1; k < counted.size(); ++k) {
    EXPECT_GE(counted[k] - counted[k - 1], 0.5 - 1e-4);
    EXPECT_LE(counted[k] - counted[k - 1], 0.5 + frame + 1e-4);
  }
  EXPECT_GE(discardAt - counted.back(), 0.6 - 1e-4) << "0.5 s after the last card, then 0.1 s";
  EXPECT_LE(discardAt - counted.back(), 0.6 + 2 * frame + 1e-4);
  EXPECT_EQ(panel().total_value, (20 + 3 * 8) * 3);
}

// A hand dealt to weigh many kinds of plays: values spread wide, all one value, or a run, in one
// season or in any, at levels 1 to 3 (a level brings more chips).
std::vector<PokerInfo> RandomHand(std::mt19937& random) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int n = pick(1, 6);
  const int mode = pick(0, 3);
  const bool oneSeason = pick(0, 2) == 0;
  const int season = pick(0, 3);
  const int low = pick(2, 14 - (mode == 2 ? n - 1 : 0));
  std::vector<PokerInfo> hand;
  for (int i = 0; i < n; ++i) {
    PokerInfo info;
    info.suit = oneSeason ? season : pick(0, 3);
    if (mode == 0) info.value = pick(2, 14);
    if (mode == 1) info.value = low;
    if (mode == 2) info.value = low + i;
    if (mode == 3) info.value = std::min(14, low + pick(0, 2));  // pairs and threes come often
    info.level = pick(1, 3);
    info.buyPrice = 1;
    hand.push_back(info);
  }
  std::shuffle(hand.begin(), hand.end(), random);
  return hand;
}

// The forecast shown for a selection is what playing it scores, to the point. Seeded random hands
// go through the real taps, the real play and the whole scoring sequence: first a random part of
// the hand, then the rest. Every hand type comes up.
TEST_F(ScoringSequenceTest, TheForecastIsWhatTheScoringSequenceScores) {
  std::mt19937 random(2027);
  std::set<Suit> seen;
  for (int round = 0; round < 200; ++round) {
    for (const PokerInfo& info : RandomHand(random)) Give(info.suit, info.value, info.level);
    bool first = true;
    while (!hand().handCards.empty()) {
      // The first play takes a random part of the hand, five cards half the time when there are
      // five (the five-card types need them all); the second takes the rest.
      std::vector<platform::Handle<Poker>> cards = hand().handCards;
      size_t take = cards.size();
      if (first) {
        take = std::uniform_int_distribution<size_t>(1, cards.size())(random);
        if (cards.size() >= 5 && random() % 2 == 0) take = 5;
        std::shuffle(cards.begin(), cards.end(), random);
      }
      for (size_t i = 0; i < take; ++i) Tap(*cards[i]);
      first = false;
      const Play predicted = hand().PredictPlay();
      seen.insert(predicted.suit);
      const int32_t shown = panel().forecast_value;
      ASSERT_TRUE(panel().forecast->gameObject().activeSelf()) << "round " << round;
      ASSERT_NE(panel().forecast->text.find(std::to_string(shown)), std::string::npos)
          << panel().forecast->text;
      ASSERT_EQ(shown, predicted.points);

      const int32_t before = panel().total_value;
      hand().OnClickPlay();
      ASSERT_TRUE(StepUntil([&] { return flow().state == State::NextTo; })) << "round " << round;
      ASSERT_EQ(panel().total_value - before, shown)
          << "round " << round << ", " << SuitName(predicted.suit) << ": the forecast and the play differ";
      // The level is not judged: the next play of the same test follows at once.
      flow().SwitchState(State::Play);
      Step();
      EXPECT_FALSE(panel().forecast->gameObject().activeSelf()) << "nothing is selected after a play";
    }
    hand().ClearDiscard();
  }
  std::string missing;
  for (int k = 0; k < kSuitCount; ++k)
    if (static_cast<Suit>(k) != Suit::None && !seen.contains(static_cast<Suit>(k)))
      missing += " " + std::string(SuitName(static_cast<Suit>(k)));
  EXPECT_TRUE(missing.empty()) << "never forecast and played:" << missing;
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

// The forecast says whether the play reaches the level's target, in words and in colour: at the
// target it does, one below it does not.
TEST_F(ScoringSequenceTest, TheForecastSaysWhetherThePlayReachesTheTarget) {
  struct Case {
    int32_t target;
    int32_t totalBefore;
    const char* text;
    bool reaches;
  };
  // A 7 alone: (5 + 7) x 1 = 12.
  const std::vector<Case> cases = {
      {12, 0, "预计得分 12 · 达到目标", true}, {13, 0, "预计得分 12 · 还差 1 分", false},
      {1, 0, "预计得分 12 · 达到目标", true},  {300, 0, "预计得分 12 · 还差 288 分", false},
      {20, 8, "预计得分 12 · 达到目标", true},
  };
  Poker& card = Give(0, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    panel().jifenPanel->TargetScore = c.target;
    panel().total_value = c.totalBefore;
    Tap(card);
    EXPECT_TRUE(panel().forecast->gameObject().activeSelf());
    EXPECT_EQ(panel().forecast->text, c.text);
    EXPECT_EQ(panel().forecast->color, c.reaches ? panel().reachColor : panel().shortColor);
    Tap(card);
    EXPECT_FALSE(panel().forecast->gameObject().activeSelf());
    EXPECT_EQ(panel().forecast_value, 0);
  }
  EXPECT_NE(panel().reachColor, panel().shortColor);
}

}  // namespace
