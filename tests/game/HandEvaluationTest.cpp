/*
 * Checks how a selection of cards is judged: the hand type, the number of cards and which of them
 * count towards the score. Each table row is turned into PokerInfo cards and again into PlayCard
 * cards, and both must give the same judgement. A separate test covers the input that is refused
 * with an exception.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "play/HandEvaluation.h"

namespace {

struct JudgeCase {
  const char* name;
  // Order matters, because the flags are matched by position: in OneCard's longer relatives such
  // as {3, 6, 4, 5} the 6 stands second, so the flags read 0100.
  std::vector<std::pair<int32_t, int32_t>> cards;  // (season, value) in hand order
  // Here Suit is the type of the hand; a card's own suit field holds its season.
  Suit suit;
  const char* counting;  // one character per card: '1' counts, '0' does not
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) {
  *os << c.name;
}

// Sets only season and value; the other fields keep their defaults.
std::vector<PokerInfo> MakeCards(const std::vector<std::pair<int32_t, int32_t>>& cards) {
  std::vector<PokerInfo> infos;
  for (const auto& [season, value] : cards) {
    PokerInfo info;
    info.suit = season;
    info.value = value;
    infos.push_back(info);
  }
  return infos;
}

// Reads the first count flags only, so the result is as long as the selection and any flag beyond
// it needs its own check.
std::string Counting(const Judgement& j) {
  std::string flags;
  for (int i = 0; i < j.count; ++i) flags += j.effective[static_cast<size_t>(i)] ? '1' : '0';
  return flags;
}

class JudgeSelectionTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeSelectionTest, JudgesTypeAndCountingCards) {
  const JudgeCase& c = GetParam();
  const std::vector<PokerInfo> cards = MakeCards(c.cards);

  std::vector<PlayCard> plain;
  // The last field is the card's chips, left at zero since only type and flags are compared.
  for (const PokerInfo& card : cards) plain.push_back({card.suit, card.value, 0});

  // Both kinds of card are judged alike.
  for (const Judgement& j : {JudgeSelection(cards), JudgeSelection(plain)}) {
    EXPECT_EQ(SuitName(j.suit), SuitName(c.suit));
    EXPECT_EQ(j.count, static_cast<int>(cards.size()));
    EXPECT_EQ(Counting(j), c.counting);
    // The flag array can be longer than the selection, and a stray flag there would be missed by
    // Counting.
    for (size_t i = cards.size(); i < j.effective.size(); ++i) {
      EXPECT_FALSE(j.effective[i]) << "flag past the selection at " << i;
    }
  }
}

// Seasons 0..3; "mixed" cases never put all cards in one season.
const JudgeCase kCases[] = {
    {"Empty", {}, Suit::None, ""},
    {"OneCard", {{2, 7}}, Suit::HighCard, "1"},
    {"TwoEqualValues", {{0, 7}, {1, 7}}, Suit::Pair, "11"},
    {"FourInRowNeedsFiveCards", {{0, 3}, {1, 6}, {2, 4}, {3, 5}}, Suit::HighCard, "0100"},
    {"StraightCountsTheFifthCard", {{0, 9}, {1, 5}, {2, 3}, {3, 6}, {0, 4}}, Suit::Straight, "11111"},
    {"StraightBeatsPair", {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {0, 6}}, Suit::Straight, "11111"},
    {"StraightFlush", {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}, Suit::SF, "11111"},
    {"Flush", {{3, 2}, {3, 5}, {3, 8}, {3, 11}, {3, 14}}, Suit::Flush, "11111"},
    {"FlushBeatsFour", {{2, 9}, {2, 9}, {2, 4}, {2, 9}, {2, 9}}, Suit::Flush, "11111"},
    {"SixOfOneSeasonWithRun", {{0, 3}, {0, 10}, {0, 4}, {0, 0}, {0, 5}, {0, 6}}, Suit::HighCard, "010000"},
    {"FullHouse", {{0, 8}, {1, 8}, {2, 8}, {3, 2}, {0, 2}}, Suit::FullHouse, "11111"},
    {"FullHouseBeatsFlush", {{1, 8}, {1, 2}, {1, 8}, {1, 2}, {1, 8}}, Suit::FullHouse, "11111"},
    {"SixCardFullHouseIsThree", {{0, 8}, {1, 2}, {1, 8}, {2, 5}, {2, 8}, {3, 2}}, Suit::Three, "101010"},
    {"FourLeavesTheOddCard", {{0, 9}, {1, 4}, {1, 9}, {2, 9}, {3, 9}}, Suit::Four, "10111"},
    {"TwoPairLeavesTheSingle", {{0, 7}, {1, 12}, {2, 7}, {3, 4}, {0, 4}}, Suit::TwoPair, "10111"},
    {"TwoPairAlone", {{0, 7}, {1, 4}, {2, 7}, {3, 4}}, Suit::TwoPair, "1111"},
    {"TwoPairLeavesOnlyHigherSingle",
     {{0, 2}, {1, 7}, {2, 12}, {3, 7}, {0, 4}, {1, 4}},
     Suit::TwoPair,
     "110111"},
    {"TwoTriplesHigherCounts", {{0, 9}, {1, 5}, {2, 9}, {3, 5}, {0, 9}, {1, 5}}, Suit::Three, "101010"},
    {"ThreePairsHighestCounts", {{0, 10}, {1, 3}, {2, 6}, {3, 10}, {0, 3}, {1, 6}}, Suit::Pair, "100100"},
    {"StraightUpToTheTop", {{0, 11}, {1, 5}, {2, 12}, {3, 13}, {0, 14}}, Suit::Straight, "11111"},
    {"NoWrapFromTheTop", {{0, 12}, {1, 13}, {2, 14}, {3, 2}, {0, 3}}, Suit::HighCard, "00100"},
    {"FiveOfAKind", {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {0, 6}}, Suit::Five, "11111"},
    {"FiveEqualAmongSix", {{0, 3}, {1, 7}, {2, 7}, {3, 7}, {0, 7}, {1, 7}}, Suit::HighCard, "010000"},
    {"SixEqualValues", {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {0, 7}, {1, 7}}, Suit::HighCard, "100000"},
};

// The rows pin down rules that differ from common poker. A straight needs exactly five cards but
// only four values in a row, and all five count: 3, 4, 5, 6, 6 is a Straight. Six cards make no
// straight, flush or full house. Of three pairs only the highest counts. With two pairs and two
// singles the higher single drops out: in 2, 7, 12, 7, 4, 4 that is the 12. Six equal values fall
// back to HighCard, and the first card counts.
INSTANTIATE_TEST_SUITE_P(Rules, JudgeSelectionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<JudgeCase>& param) { return param.param.name; });

// Values run from 0 to 14 and a selection holds at most six cards. One bad value refuses the whole
// selection, even beside a good one.
TEST(JudgeSelectionRefusal, RefusesValuesOutsideTheTablesAndOversizedSelections) {
  EXPECT_THROW(JudgeSelection(MakeCards({{0, 3}, {1, 15}})), std::invalid_argument);
  EXPECT_THROW(JudgeSelection(MakeCards({{0, -1}})), std::invalid_argument);
  // Seven cards with valid values, so the size alone causes the refusal.
  EXPECT_THROW(JudgeSelection(MakeCards({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 5}, {1, 6}, {2, 7}})),
               std::invalid_argument);
  // Both ends of the range are accepted.
  EXPECT_NO_THROW(JudgeSelection(MakeCards({{0, 0}, {1, 14}})));
  EXPECT_THROW(JudgeSelection(std::vector<PlayCard>{{0, 15, 0}}), std::invalid_argument);

  // The predicate has the same bounds, so a caller can test a value without provoking the
  // exception.
  EXPECT_TRUE(IsJudgeableValue(0));
  EXPECT_TRUE(IsJudgeableValue(14));
  EXPECT_FALSE(IsJudgeableValue(-1));
  EXPECT_FALSE(IsJudgeableValue(15));
}

}  // namespace
