/*
 * Checks the choice of cards to play and the two steps built on it, pricing a purchase and judging
 * what a hand may still become, against hand-worked figures or a slower way to the same answer.
 * BestChoice is the yardstick throughout: its own cases pin it down first, then PurchaseChoices
 * has to match it on random hands. The last test feeds its points to Judge along with a pile,
 * wrapped in Prospects by Use, and an amount of money. Each test takes its own score table from
 * RoundScoreTable.
 */
#include "sim/HandChoice.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/RoundScoreTable.h"
#include "sim/Outlook.h"

namespace {

using sim::HandCard;

HandCard C(int32_t suit, int32_t value) {
  // 14 brings 11 chips, 10 to 13 bring 10, and lower values bring themselves, so the sums below
  // can be checked by hand.
  const int32_t chips = value == 14 ? 11 : value >= 10 ? 10 : value;
  return {suit, value, chips};
}

TEST(BestChoiceTest, PicksTheHighestScoreAndLeavesOutCardsThatWouldNotCount) {
  struct Case {
    const char* what;
    std::vector<HandCard> hand;
    Suit suit;
    // Bit i stands for hand[i]: 0b101 is the first and third card, leaving out the 9 between them.
    uint32_t mask;
    int32_t points;
  };
  const Case cases[] = {
      {"a pair alone, not the card beside it", {C(0, 5), C(1, 9), C(2, 5)}, Suit::Pair, 0b101, (10 + 10) * 2},
      {"two pairs without the odd card",
       {C(0, 7), C(1, 7), C(2, 4), C(3, 4), C(0, 12)},
       Suit::TwoPair,
       0b1111,
       (15 + 22) * 2},
      {"a straight's fifth card counts, so the best one is taken",
       {C(0, 3), C(1, 4), C(2, 5), C(3, 6), C(0, 2), C(1, 13)},
       Suit::Straight,
       0b101111,
       (25 + 3 + 4 + 5 + 6 + 10) * 3},
      {"a flush beats the pair inside it",
       {C(2, 2), C(2, 6), C(2, 9), C(1, 9), C(2, 11), C(2, 13)},
       Suit::Flush,
       0b110111,
       (35 + 2 + 6 + 9 + 10 + 10) * 3},
      {"six cards of a season are no flush: the best five are",
       {C(3, 2), C(3, 4), C(3, 7), C(3, 9), C(3, 11), C(3, 14)},
       Suit::Flush,
       0b111110,
       (35 + 4 + 7 + 9 + 10 + 11) * 3},
  };
  const auto table = RoundScoreTable();
  for (const Case& c : cases) {
    const sim::Choice best = sim::BestChoice(c.hand, table);
    EXPECT_EQ(best.suit, c.suit) << c.what;
    EXPECT_EQ(best.mask, c.mask) << c.what;
    EXPECT_EQ(best.points, c.points) << c.what;
  }
  // An empty hand is allowed and gives a choice of no cards.
  EXPECT_EQ(sim::BestChoice({}, table).cards, 0);
}

TEST(PurchaseChoicesTest, AgreesWithJudgingEveryGrownHandWhole) {
  const auto table = RoundScoreTable();
  // The fixed seed repeats the same hands on each run, so a trial number in a failure can be found
  // again.
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> suit(0, 3);
  std::uniform_int_distribution<int32_t> value(2, 14);
  std::uniform_int_distribution<int32_t> size(0, 6);
  for (int trial = 0; trial < 100; ++trial) {
    std::vector<HandCard> hand;
    const int n = size(random);
    // Few values, so that pairs, triples and runs turn up.
    for (int i = 0; i < n; ++i) hand.push_back(C(suit(random), 2 + value(random) % 6));
    const sim::PurchaseChoices choices(hand, table);
    EXPECT_EQ(choices.best(), sim::BestChoice(hand, table).points);
    for (int offer = 0; offer < 6; ++offer) {
      // Offers have values 2 to 4, inside the hand's 2 to 7, so they often complete a group or a
      // run.
      const HandCard card = C(suit(random), 2 + value(random) % 3);
      const auto with = choices.With(card);
      // Six cards fill a hand, so added is compared only below that; replacing is compared at any
      // size.
      if (hand.size() < 6) {
        auto grown = hand;
        grown.push_back(card);
        EXPECT_EQ(with.added, sim::BestChoice(grown, table).points) << "trial " << trial;
      }
      for (size_t h = 0; h < hand.size(); ++h) {
        auto swapped = hand;
        swapped[h] = card;
        EXPECT_EQ(with.replacing[h], sim::BestChoice(swapped, table).points)
            << "trial " << trial << ", card " << h;
      }
    }
  }
}

TEST(OutlookTest, CountsOnlyOnCardsThePileStillHoldsAndTheMoneyCanReach) {
  // Only a flush reaches the target here.
  auto table = RoundScoreTable();
  // At the multiplier of 3 seen in the flush cases above, 500 chips give 1500 before any card is
  // added, already past the target of 1000.
  table.chips[static_cast<size_t>(Suit::Flush)] = 500;
  const std::vector<HandCard> hand = {C(0, 2), C(0, 5), C(0, 9), C(0, 12)};
  const int32_t best = sim::BestChoice(hand, table).points;
  const int32_t target = 1000;
  sim::Pile withSpring, withoutSpring;
  for (int32_t v = 2; v <= 14; ++v) {
    withoutSpring.Add(1, v);
    withoutSpring.Add(2, v);
    withSpring.Add(1, v);
    withSpring.Add(2, v);
  }
  // The single card that completes the flush; the piles are otherwise equal, so it alone accounts
  // for the difference in the results.
  withSpring.Add(0, 7);

  sim::Prospects spring, noSpring;
  spring.Use(withSpring);
  noSpring.Use(withoutSpring);
  const sim::Outlook hopeful = sim::Judge(hand, best, 20, target, table, spring);
  EXPECT_GT(hopeful.success, 0.5);
  EXPECT_LT(hopeful.success, 1) << "a hand still to be found is not one in hand";
  EXPECT_EQ(sim::Judge(hand, best, 20, target, table, noSpring).success, 0) << "no spring card is left";
  // PlainJudge in JudgeTest spells out the rule: one missing card leaves money - 3 offers, so 20
  // pays for 17, 8 for 5 and 3 for none.
  EXPECT_EQ(sim::Judge(hand, best, 3, target, table, spring).success, 0) << "no money for a fresh offer";
  EXPECT_LT(sim::Judge(hand, best, 8, target, table, spring).success, hopeful.success);

  // The five cards score (500 + 2 + 5 + 9 + 10 + 7) * 3 = 1599. With the target reached, success
  // is exactly 1, even without money or a useful pile.
  const std::vector<HandCard> made = {C(0, 2), C(0, 5), C(0, 9), C(0, 12), C(0, 7)};
  const sim::Outlook done = sim::Judge(made, sim::BestChoice(made, table).points, 0, target, table, noSpring);
  EXPECT_EQ(done.success, 1);
  EXPECT_TRUE(done.BetterThan(hopeful));
}

}  // namespace
