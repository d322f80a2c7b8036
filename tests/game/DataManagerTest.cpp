/*
 * Checks how DataManager reads the card table and the hand-type table, first with small tables
 * written by the tests and then with the shipped ones. A bad line stops either load with one error
 * and keeps what was read before it. The two loads differ when repeated: cards are appended behind
 * the existing ones, while hand types are replaced. Hand types the file does not supply are filled
 * in as empty, zero-scoring entries and named in a warning, so later lookups find them. The last
 * tests check rules the shipped data must keep, such as one record per card and prices that do not
 * fall with value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "cards/DataManager.h"

namespace {

using Record = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;  // suit value buy level sell

// Turns records into tuples in the column order of the file, so that whole tables compare with one
// ==. The sprite is left out and has to be checked separately.
std::vector<Record> Records(const std::vector<PokerInfo>& infos) {
  std::vector<Record> out;
  for (const auto& p : infos) out.emplace_back(p.suit, p.value, p.buyPrice, p.level, p.sellPrice);
  return out;
}

struct PokerCase {
  const char* name;
  const char* text;
  std::vector<Record> records;  // what the table holds afterwards
  bool error;                   // the load stops with an error line
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure, not the raw
// bytes of the struct.
void PrintTo(const PokerCase& c, std::ostream* os) {
  *os << c.name;
}

using TablesTest = GameTest;

// Reads as suit 0, value 2, bought for 1, level 1, sold for 0.
const Record kSpring2{0, 2, 1, 1, 0};
const Record kWinter14{3, 14, 3, 1, 2};

// GameTest already brings testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PokerLoadTest : public GameTest, public testing::WithParamInterface<PokerCase> {};

TEST_P(PokerLoadTest, ReadsCardLines) {
  const PokerCase& c = GetParam();
  WriteResource("poker.txt", c.text);
  DataManager::Instance().LoadPoker("poker");
  EXPECT_EQ(Records(DataManager::Instance().PokerInfos), c.records);
  // Loading ends at the first bad line, so a table with several bad lines would still log one
  // error.
  EXPECT_EQ(log->Count(platform::LogLevel::Error), c.error ? 1 : 0);
}

// Columns are parted by single spaces, and a number may carry a sign or other white space, which
// is how a carriage return after the last column passes. In "3  14 3 1 2" the second column is
// therefore empty and stops the load. An empty line is skipped, but one holding spaces or a lone
// carriage return is not empty and stops it too. 2147483648 is one more than a 32-bit integer
// holds, while -2147483648 just fits.
INSTANTIATE_TEST_SUITE_P(
    Lines, PokerLoadTest,
    testing::Values(
        PokerCase{"LineFeeds", "0 2 1 1 0\n3 14 3 1 2", {kSpring2, kWinter14}, false},
        PokerCase{"CarriageReturnLineFeeds", "0 2 1 1 0\r\n3 14 3 1 2\r\n", {kSpring2, kWinter14}, false},
        PokerCase{"TrailingLineFeedIsSkipped", "0 2 1 1 0\n3 14 3 1 2\n", {kSpring2, kWinter14}, false},
        PokerCase{"EmptyLinesAreSkipped", "\n0 2 1 1 0\n\n\n3 14 3 1 2\n\n", {kSpring2, kWinter14}, false},
        PokerCase{"SignsWhiteSpaceAndExtraColumns", "+1 -3 2 1 \t7\t 8 x\n", {{1, -3, 2, 1, 7}}, false},
        PokerCase{"LineOfSpacesStops", "0 2 1 1 0\n   \n3 14 3 1 2\n", {kSpring2}, true},
        PokerCase{"LoneCarriageReturnStops", "0 2 1 1 0\n\r\n3 14 3 1 2\n", {kSpring2}, true},
        PokerCase{"DoubleSpaceShiftsColumns", "0 2 1 1 0\n3  14 3 1 2\n0 3 1 1 0\n", {kSpring2}, true},
        PokerCase{"TooFewColumnsStops", "0 2 1 1\n3 14 3 1 2\n", {}, true},
        PokerCase{"NonIntegerStops", "0 2 1 1 0\n3 1x 3 1 2\n", {kSpring2}, true},
        PokerCase{"OutOfRangeStops", "0 2 1 1 2147483648\n", {}, true},
        PokerCase{"SmallestIntegerReads", "0 2 1 1 -2147483648\n", {{0, 2, 1, 1, INT32_MIN}}, false}),
    [](const testing::TestParamInfo<PokerCase>& p) { return p.param.name; });

TEST_F(TablesTest, PokerErrorNamesTheLineAndKeepsEarlierRecords) {
  WriteResource("poker.txt", "0 2 1 1 0\n\n0 3 1 1 0\n0 4 one 1 0\n0 5 1 1 0\n");
  DataManager::Instance().LoadPoker("poker");
  EXPECT_EQ(DataManager::Instance().PokerInfos.size(), 2u);
  ASSERT_EQ(log->Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(log->ContainsText("第 4 行")) << "lines are counted as the file has them, empty ones too";
}

TEST_F(TablesTest, PokerSpriteIsNamedByTheFirstTwoColumnsAsWritten) {
  // An empty file is enough here, since the test looks at whether a sprite exists and at its name.
  WriteResource("2/14.png", "");
  WriteResource("poker.txt", "2 14 3 1 2\n02 14 3 1 2\n");
  DataManager::Instance().LoadPoker("poker");
  const auto& infos = DataManager::Instance().PokerInfos;
  ASSERT_EQ(infos.size(), 2u);
  ASSERT_TRUE(infos[0].sprite);
  EXPECT_EQ(infos[0].sprite->name, "2/14");
  EXPECT_FALSE(infos[1].sprite) << "\"02/14\" names no picture; the record loads without one";
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(log->Count(platform::LogLevel::Warning), 1) << "the faceless cards are named in one line";
  EXPECT_TRUE(log->ContainsText("1 张牌没有牌面图片"));
  EXPECT_TRUE(log->ContainsText(" 02/14"));
  // The leading space matters: "2/14" is also the tail of "02/14", so a search without it would
  // match the card that is rightly listed.
  EXPECT_FALSE(log->ContainsText(" 2/14"));
}

TEST_F(TablesTest, PokerLoadedTwiceAppendsASecondCopyBehindTheFirst) {
  WriteResource("poker.txt", "0 2 1 1 0\n3 14 3 1 2\n");
  DataManager::Instance().LoadPoker("poker");
  DataManager::Instance().PokerInfos[0].level = 5;  // the draw pile changes records in place
  DataManager::Instance().LoadPoker("poker");
  // The raised level 5 stays in the first copy, while the second copy comes from the file with
  // level 1.
  EXPECT_EQ(Records(DataManager::Instance().PokerInfos),
            (std::vector<Record>{{0, 2, 1, 5, 0}, kWinter14, kSpring2, kWinter14}));
}

TEST_F(TablesTest, MissingTablesLogAndLeaveTheDataAsItWas) {
  WriteResource("poker.txt", "0 2 1 1 0\n");
  WriteResource("suit.txt",
                "a 1 2\nb 3 4\nc 5 6\nd 7 8\ne 9 10\nf 11 12\ng 13 14\nh 15 16\ni 17 18\nj 19 20\nk 0 0");
  auto& data = DataManager::Instance();
  data.LoadPoker("poker");
  data.LoadSuit("suit");
  // Copies, not references, so the comparison after the failed loads would notice a change.
  const auto names = data.Names;
  const auto chips = data.Chips;
  data.LoadPoker("missing");
  data.LoadSuit("missing");
  EXPECT_TRUE(log->Contains(platform::LogLevel::Error, "Failed to load the poker data from Resources."));
  EXPECT_TRUE(log->Contains(platform::LogLevel::Error, "Failed to load the suit data from Resources."));
  EXPECT_EQ(data.PokerInfos.size(), 1u);
  EXPECT_EQ(data.Names, names);
  EXPECT_EQ(data.Chips, chips);
}

// Every hand type is looked up when a hand is judged or the table panel starts; without the table
// they once stopped those steps with a bare "map::at".
TEST_F(TablesTest, WithoutAHandTypeTableEveryTypeScoresNothingUntilOneLoads) {
  UseEmptyResources();
  auto& data = DataManager::Instance();
  data.LoadSuit("suit");
  EXPECT_TRUE(log->Contains(platform::LogLevel::Error, "Failed to load the suit data from Resources."));
  EXPECT_EQ(log->Count(platform::LogLevel::Warning), 1);
  EXPECT_TRUE(log->ContainsText("缺少 11 种牌型"));
  for (int k = 0; k < kSuitCount; ++k) {
    const auto key = static_cast<Suit>(k);
    // at() throws on an absent key where operator[] would add one, so these reads also prove that
    // the entry exists.
    EXPECT_EQ(data.Names.at(key), "") << SuitName(key);
    EXPECT_EQ(data.Chips.at(key), 0) << SuitName(key);
    EXPECT_EQ(data.Mult.at(key), 0) << SuitName(key);
  }
  // Back to the shipped tables, to show that a later good load overwrites the filled-in entries.
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  data.LoadSuit("suit");
  EXPECT_EQ(data.Names.at(Suit::Five), "同心协力");
  EXPECT_GT(data.Chips.at(Suit::HighCard), 0);
  EXPECT_EQ(log->Count(platform::LogLevel::Warning), 1) << "a whole table fills nothing in";
}

TEST_F(TablesTest, ShortCardTableFailsClearlyAtTheMissingRecord) {
  WriteResource("poker.txt", "0 2 1 1 0\n0 3 1 1 0\n");
  auto& data = DataManager::Instance();
  data.LoadPoker("poker");
  EXPECT_EQ(data.PokerAt(1).value, 3);
  // Caught by hand because the message is checked as well: it must say how many cards the table
  // holds. Index 51 would be the last card of a full table of 52.
  try {
    data.PokerAt(51);
    FAIL() << "a record past the table must not be read";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("牌表只有 2 张牌"), std::string::npos) << e.what();
  }
}

// ---- "suit" ----

const char* const kElevenLines =
    "同心协力 100 10\n整个季节联合作战 80 8\n兄弟姐妹 60 6\n三兄弟带两姐妹 40 4\n整个季节 35 3\n"
    "联合作战 25 3\n三兄弟 20 3\n两兄弟 15 2\n兄弟 10 2\n单枪匹马 5 1\n无 0 0";

// Expects plain line feeds; text that already has carriage returns would get a second one.
std::string WithCrLf(std::string text) {
  std::string out;
  for (char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  return out;
}

struct SuitCase {
  const char* name;
  std::string text;
  int keys;  // how many hand types, from Five on, hold the file's entries afterwards
  bool error;
};

void PrintTo(const SuitCase& c, std::ostream* os) {
  *os << c.name;
}

class SuitLoadTest : public GameTest, public testing::WithParamInterface<SuitCase> {};

TEST_P(SuitLoadTest, ReadsElevenLines) {
  const SuitCase& c = GetParam();
  WriteResource("suit.txt", c.text);
  auto& data = DataManager::Instance();
  data.LoadSuit("suit");
  EXPECT_EQ(log->Count(platform::LogLevel::Error), c.error ? 1 : 0);
  // The types the file does not reach are still there, scoring nothing, and named in a warning.
  ASSERT_EQ(data.Names.size(), static_cast<size_t>(kSuitCount));
  // Entries were filled from Five onward in file order, so the keys from c.keys up are the ones
  // the file did not reach.
  for (int k = c.keys; k < kSuitCount; ++k) {
    const auto key = static_cast<Suit>(k);
    EXPECT_EQ(data.Names[key], "") << SuitName(key);
    EXPECT_EQ(data.Chips[key], 0) << SuitName(key);
    EXPECT_EQ(data.Mult[key], 0) << SuitName(key);
  }
  EXPECT_EQ(log->Count(platform::LogLevel::Warning), c.keys < kSuitCount ? 1 : 0);
  if (c.keys < kSuitCount) {
    // The space before the number keeps a count of 1 from matching inside 11.
    EXPECT_TRUE(log->ContainsText(" " + std::to_string(kSuitCount - c.keys) + " 种牌型"));
    EXPECT_TRUE(log->ContainsText(std::string(SuitName(static_cast<Suit>(c.keys)))));
  }
  if (c.keys > 0) {
    // The cases that expect at least one key all begin with the same first line, so these values
    // hold for each of them.
    EXPECT_EQ(data.Names[Suit::Five], "同心协力");
    EXPECT_EQ(data.Chips[Suit::Five], 100);
    EXPECT_EQ(data.Mult[Suit::Five], 10);
  }
  if (c.keys == kSuitCount) {
    EXPECT_EQ(data.Names[Suit::None], "无");
    EXPECT_EQ(data.Chips[Suit::Pair], 10);
    EXPECT_EQ(data.Mult[Suit::HighCard], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SuitLoadTest,
    testing::Values(SuitCase{"ElevenLines", kElevenLines, 11, false},
                    SuitCase{"CarriageReturnLineFeeds", WithCrLf(kElevenLines), 11, false},
                    SuitCase{"TrailingLineFeed", std::string(kElevenLines) + "\n", 11, false},
                    SuitCase{"TwelfthLineIgnored", std::string(kElevenLines) + "\n多余 999 999\n???", 11,
                             false},
                    SuitCase{"TenLinesStopAtTheEleventh",
                             "同心协力 100 10\na 1 1\nb 1 1\nc 1 1\nd 1 1\ne 1 1\n"
                             "f 1 1\ng 1 1\nh 1 1\ni 1 1",
                             10, true},
                    SuitCase{"EmptyLineStops",
                             "同心协力 100 10\na 1 1\n\nc 1 1\nd 1 1\ne 1 1\nf 1 1\ng 1 1\n"
                             "h 1 1\ni 1 1\nj 0 0",
                             2, true},
                    SuitCase{"DoubleSpaceStops", "同心协力 100 10\na  1 1\nb 1 1", 1, true}),
    [](const testing::TestParamInfo<SuitCase>& p) { return p.param.name; });

TEST_F(TablesTest, SuitLoadedAgainReplacesRaisedValuesWithTheFiles) {
  WriteResource("suit.txt", kElevenLines);
  auto& data = DataManager::Instance();
  data.LoadSuit("suit");
  const auto names = data.Names;
  const auto chips = data.Chips;
  const auto mult = data.Mult;
  // Pair goes from 10 to 40 chips here and must be back at 10 after the second load.
  data.Chips[Suit::Pair] += 30;  // the hand-type table panel raises entries in place
  data.Mult[Suit::Flush] += 2;
  data.LoadSuit("suit");
  EXPECT_EQ(data.Names, names);
  EXPECT_EQ(data.Chips, chips);
  EXPECT_EQ(data.Mult, mult);
}

// ---- the shipped tables are sound game data ----

TEST_F(TablesTest, ShippedCardTableHoldsEachCardOnceWithSoundPrices) {
  auto& data = DataManager::Instance();
  data.LoadPoker("poker");
  ASSERT_EQ(data.PokerInfos.size(), 52u);
  // Indexed by suit and then by value as it stands, up to 14, so columns 0 and 1 stay unused. The
  // range checks in the loop are ASSERTs because they must stop the test before a bad value is
  // used as an index.
  std::array<std::array<int, 15>, 4> seen{};
  for (const PokerInfo& p : data.PokerInfos) {
    ASSERT_GE(p.suit, 0);
    ASSERT_LE(p.suit, 3);
    ASSERT_GE(p.value, 2);
    ASSERT_LE(p.value, 14);
    ++seen[static_cast<size_t>(p.suit)][static_cast<size_t>(p.value)];
    EXPECT_EQ(p.level, 1);
    EXPECT_GE(p.buyPrice, 1) << p.suit << "/" << p.value;
    EXPECT_LE(p.buyPrice, 3) << "a purchase only checks for 3 money";
    EXPECT_EQ(p.sellPrice, p.buyPrice - 1) << "the shown price is what a sale credits";
    ASSERT_TRUE(p.sprite) << p.suit << "/" << p.value << " has no face";
  }
  // Four suits of thirteen values make the 52 records counted above, so a repeated card would also
  // leave another one at zero.
  for (const auto& season : seen)
    for (int v = 2; v <= 14; ++v) EXPECT_EQ(season[static_cast<size_t>(v)], 1);
  // Compares each record with each other one, across suits too; cards of equal value may differ in
  // price.
  for (const PokerInfo& a : data.PokerInfos)
    for (const PokerInfo& b : data.PokerInfos)
      if (a.value < b.value) {
        EXPECT_LE(a.buyPrice, b.buyPrice) << "a higher value is never cheaper";
      }
  // The loop above would accept one price for all cards, so this asks for a real rise. It relies
  // on the order of the table, with a 2 in the first record and a 14 in the thirteenth.
  EXPECT_LT(data.PokerInfos.front().buyPrice, data.PokerInfos[12].buyPrice) << "2 is cheaper than 14";
}

TEST_F(TablesTest, ShippedHandTypeTableRisesWithRarity) {
  auto& data = DataManager::Instance();
  data.LoadSuit("suit");
  const std::array<const char*, 10> names = {"同心协力", "整个季节联合作战", "兄弟姐妹", "三兄弟带两姐妹",
                                             "整个季节", "联合作战",         "三兄弟",   "两兄弟",
                                             "兄弟",     "单枪匹马"};
  ASSERT_EQ(data.Names.size(), 11u);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(data.Names[static_cast<Suit>(k)], names[static_cast<size_t>(k)]);
  // From the commonest hand (HighCard, 9) up to the rarest (Five, 0) nothing gets cheaper.
  for (int k = 0; k < 9; ++k) {
    // A smaller number is a rarer hand, so neighbours are compared from 0 and 1 up to 8 and 9.
    // Chips must differ at each step, while multipliers may be equal.
    const auto rarer = static_cast<Suit>(k);
    const auto commoner = static_cast<Suit>(k + 1);
    EXPECT_GT(data.Chips[rarer], data.Chips[commoner]) << SuitName(rarer);
    EXPECT_GE(data.Mult[rarer], data.Mult[commoner]) << SuitName(rarer);
  }
  // Equal multipliers pass at each single step, so the two ends are compared to rule out a column
  // that does not rise at all.
  EXPECT_GT(data.Mult[Suit::Five], data.Mult[Suit::HighCard]);
  EXPECT_EQ(data.Chips[Suit::None], 0);
  EXPECT_EQ(data.Mult[Suit::None], 0);
}

}  // namespace
