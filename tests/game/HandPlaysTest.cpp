#include "play/HandPlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <vector>

#include "game/RoundScoreTable.h"

namespace {

TEST(ScorePlayTest, TheTypesChipsAndTheCountingCardsTimesTheMultiplier) {
  // Chips 1..6 by position, so that the points show which cards counted.
  const std::vector<PlayCard> hand = {{0, 7, 1}, {1, 12, 2}, {2, 7, 3}, {3, 4, 4}, {0, 4, 5}, {1, 2, 6}};
  struct Case {
    const char* what;
    uint32_t mask;
    Suit suit;
    int32_t points;
  };
  const Case cases[] = {
      {"one card", 0b000010, Suit::HighCard, (5 + 2) * 1},
      {"a pair leaves the card beside it out", 0b000111, Suit::Pair, (10 + 1 + 3) * 2},
      {"two pairs leave the single out", 0b011111, Suit::TwoPair, (15 + 1 + 3 + 4 + 5) * 2},
      {"six cards: only the higher single is left out", 0b111111, Suit::TwoPair,
       (15 + 1 + 3 + 4 + 5 + 6) * 2},
  };
  for (const Case& c : cases) {
    const Play p = ScorePlay(hand, c.mask, RoundScoreTable());
    EXPECT_EQ(p.mask, c.mask) << c.what;
    EXPECT_EQ(p.suit, c.suit) << c.what;
    EXPECT_EQ(p.points, c.points) << c.what;
    EXPECT_EQ(p.cards, CardsIn(c.mask)) << c.what;
  }
}

// ScorePlay gives the game's judgement of every selection: its type, and the points of the cards that
// count. Hands of few values, repeated cards and one season included, so that every rule and its
// tie-breaks come up; cards of one value carry different chips, so which of them counts shows.
TEST(ScorePlayTest, AgreesWithTheGamesJudgementOfEverySelection) {
  const ScoreTable table = RoundScoreTable();
  std::mt19937 random(5);
  std::uniform_int_distribution<int32_t> suit(0, 3);
  std::uniform_int_distribution<int32_t> value(0, 14);
  std::uniform_int_distribution<int32_t> size(1, 6);
  for (int trial = 0; trial < 2000; ++trial) {
    const int n = size(random);
    const int32_t lowest = value(random) % 10;
    const int spread = 2 + trial % 6;  // few values: groups and runs; more: high cards and flushes
    const bool oneSeason = trial % 4 == 0;
    std::vector<PlayCard> hand;
    for (int i = 0; i < n; ++i) {
      const int32_t v = std::min(14, lowest + value(random) % spread);
      hand.push_back({oneSeason ? 2 : suit(random), v, v + value(random) % 4});
    }
    for (uint32_t mask = 0; mask < (1u << n); ++mask) {
      std::vector<PlayCard> selected;
      for (int i = 0; i < n; ++i)
        if (mask & (1u << i)) selected.push_back(hand[static_cast<size_t>(i)]);
      const Judgement j = JudgeSelection(std::span<const PlayCard>(selected));
      int32_t total = table.Chips(j.suit);
      for (size_t k = 0; k < selected.size(); ++k)
        if (j.effective[k]) total += selected[k].chips;
      const Play p = ScorePlay(hand, mask, table);
      ASSERT_EQ(p.suit, j.suit) << "trial " << trial << " mask " << mask;
      ASSERT_EQ(p.points, total * table.Mult(j.suit)) << "trial " << trial << " mask " << mask;
      ASSERT_EQ(p.cards, static_cast<int>(selected.size()));
      ASSERT_EQ(p.mask, mask);
    }
  }
}

TEST(ForEachPlayTest, EverySelectionUpToTheLimitOnceInMaskOrder) {
  struct Case {
    size_t handCards;
    int most;
    int plays;
  };
  // Only the first six cards of a longer hand can be selected.
  const Case cases[] = {{0, 5, 0}, {3, 5, 7}, {6, 6, 63}, {6, 5, 62}, {6, 2, 21}, {7, 6, 63}};
  for (const Case& c : cases) {
    const std::vector<PlayCard> hand(c.handCards, PlayCard{0, 9, 9});
    std::vector<uint32_t> masks;
    ForEachPlay(hand, RoundScoreTable(), c.most, [&](const Play& p) {
      EXPECT_LE(p.cards, c.most);
      masks.push_back(p.mask);
    });
    EXPECT_EQ(static_cast<int>(masks.size()), c.plays) << c.handCards << " cards, at most " << c.most;
    EXPECT_TRUE(std::is_sorted(masks.begin(), masks.end()) &&
                std::adjacent_find(masks.begin(), masks.end()) == masks.end());
  }
}

}  // namespace
