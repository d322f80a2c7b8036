#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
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

}  // namespace
