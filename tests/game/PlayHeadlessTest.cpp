/*
 * Runs the game's executable as a separate headless process, sends it JSON commands and checks the
 * replies. One test drives a whole play and compares the dumped object trees with a judgement and
 * score worked out in the test's own process. The parameterized test sends single judge commands,
 * valid and invalid, and then looks at the tree to see that the hand stayed empty. Replies are
 * matched to commands by position, so both tests check the reply count before they index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"
#include "cards/DataManager.h"
#include "play/HandEvaluation.h"

using nlohmann::json;

namespace {

using PlayHeadlessTest = GameTest;

// Runs the game's executable headless on `commands`; one reply per command.
std::vector<json> RunGame(const std::filesystem::path& scratch, const std::vector<json>& commands) {
  // dump() without an indent puts a command on one line, with line breaks inside strings escaped,
  // so lines and commands match one to one. The fixed seed makes the shop's offer repeatable, and
  // the data folder lies in the test's scratch space. The exit code is checked with EXPECT because
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  std::vector<std::string> lines;
  for (const auto& c : commands) lines.push_back(c.dump());
  const auto run = automation::RunToEnd(
      {SIJI_EXE, "--headless", "--seed", "11", "--data-dir", (scratch / "data").string()}, lines);
  EXPECT_EQ(run.exitCode, 0);
  return run.replies;
}

// The library reads a braced list of pairs that start with strings as an object, so this builds
// one and not an array.
json Click(const std::string& path) {
  return {{"cmd", "click"}, {"path", path}};
}
json Steps(int frames) {
  return {{"cmd", "step"}, {"frames", frames}};
}
const json kTree = {{"cmd", "tree"}};

// A whole play from the menu: buy three cards, end the shopping, select two, play them, and the total
// grows by chips x multiplier with the played records on the discard pile.
TEST_F(PlayHeadlessTest, FromTheMenuThroughOnePlay) {
  // The same path serves for all three purchases: it names the first card in the shop, and a
  // bought card leaves it. The steps in between let a purchase take effect before the next click.
  const std::string shopCard = "Canvas/Shangdian/Poker";
  // The checks below pick replies by index: 3 is the tree with the offer, 14 the tree after
  // selecting, 17 the tree after the play and 18 the state. Adding or removing a command shifts
  // them.
  const std::vector<json> commands = {
      Steps(2),
      {{"cmd", "click"}, {"handler", "MenuCanvas.OnClickStart"}},
      Steps(120),  // the offer is dealt and turns face up
      kTree,
      Click(shopCard + "/ButtonBuy"),
      Steps(1),
      Click(shopCard + "/ButtonBuy"),
      Steps(1),
      Click(shopCard + "/ButtonBuy"),
      Steps(2),
      {{"cmd", "click"}, {"handler", "Shangdian.OnClickEndBuy"}},
      Steps(2),
      {{"cmd", "tap"}, {"path", "Canvas/Shoupaiqu/Poker"}},
      {{"cmd", "tap"}, {"path", "Canvas/Shoupaiqu/Poker#2"}},
      kTree,
      {{"cmd", "click"}, {"handler", "PokerTable.OnClickPlay"}},
      {{"cmd", "step"}, {"seconds", 8}},
      kTree,
      {{"cmd", "state"}},
  };
  const std::vector<json> r = RunGame(scratch, commands);
  ASSERT_EQ(r.size(), commands.size());
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i]["ok"], true) << i << ": " << r[i].dump();

  const json& offer = automation::Fields(r[3]["tree"], "Shangdian");
  ASSERT_EQ(offer["shangdianCards"].size(), 3u);
  int32_t spent = 0;
  for (const auto& card : offer["shangdianCards"]) spent += card["buyPrice"].get<int32_t>();

  const json& chosen = r[14]["tree"];
  const json& hand = automation::Fields(chosen, "PokerTable");
  ASSERT_EQ(hand["handCards"].size(), 3u);
  EXPECT_EQ(automation::Fields(chosen, "Shangdian")["isShopOpen"], false);
  // Play starts with 10 money; if the three cards cost 1, 2 and 3, for instance, 4 must be left.
  EXPECT_EQ(automation::Fields(chosen, "UIPanel")["money_value"], 10 - spent);

  // What the display must show, judged here from the selected cards in the dump.
  std::vector<PokerInfo> selected;
  // Keeps the hand's order, which the index into judgement.effective relies on further down. Suit
  // and value are copied for the judgement; level and price stay at their defaults.
  for (const auto& card : hand["handCards"]) {
    if (!card["isSelected"]) continue;
    PokerInfo info;
    info.suit = card["suit"];
    info.value = card["value"];
    selected.push_back(info);
  }
  ASSERT_EQ(selected.size(), 2u);
  const Judgement judgement = JudgeSelection(selected);
  // The game's tables live in the other process, so this one needs its own resource root and its
  // own load of the suit table before Chips and Mult can be read.
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  DataManager::Instance().LoadSuit("suit");
  const int32_t baseChips = DataManager::Instance().Chips.at(judgement.suit);
  const int32_t mult = DataManager::Instance().Mult.at(judgement.suit);

  const json& shown = automation::Fields(chosen, "UIPanel");
  EXPECT_EQ(shown["suitType"], std::string(SuitName(judgement.suit)));
  EXPECT_EQ(shown["chips_value"], baseChips);
  EXPECT_EQ(shown["mult_value"], mult);
  // Selecting shows a forecast of chips and multiplier; the total must not move until the cards
  // are played.
  EXPECT_EQ(shown["total_value"], 0);

  int32_t counted = 0;
  // Counts selected cards, not hand cards, since judgement.effective has one entry per selected
  // card. With the first and third cards selected, the third has k = 1.
  size_t k = 0;
  for (const auto& card : hand["handCards"]) {
    if (!card["isSelected"]) continue;
    EXPECT_EQ(card["isEffective"], judgement.effective[k]) << "card " << k;
    if (judgement.effective[k]) {
      // A card's chips are read from its Poker component in the tree, found by the path that the
      // hand's entry gives.
      for (const auto& object : chosen)
        if (object["path"] == card["path"])
          for (const auto& c : object["components"])
            if (c["type"] == "Poker") counted += c["chips_value"].get<int32_t>();
    }
    ++k;
  }
  // With nothing counted, the total below would come from the base chips alone and say nothing
  // about the cards' own.
  ASSERT_GT(counted, 0);

  const json& after = r[17]["tree"];
  // The cards' chips join the base before multiplying: a base of 20, cards worth 8 and 9 and a
  // multiplier of 3 would give (20 + 17) * 3 = 111.
  EXPECT_EQ(automation::Fields(after, "UIPanel")["total_value"], (baseChips + counted) * mult);
  const json& pile = automation::Fields(after, "Qipaidui");
  EXPECT_EQ(pile["qiPaiCount"], 2);
  EXPECT_EQ(pile["records"], 2);
  EXPECT_EQ(automation::Fields(after, "PokerTable")["handCards"].size(), 1u);
  // An error line is accepted only if IsRoutineError recognizes its text; lines of other levels
  // pass.
  for (const auto& line : r[18]["log"])
    EXPECT_TRUE(line["level"] != "error" || IsRoutineError(line["text"])) << line.dump();
}

struct JudgeCommandCase {
  const char* name;
  // An array of [suit, value] pairs, sent as it stands, so a case can also hold entries that are
  // not valid cards.
  json cards;
  json reply;              // the expected fields, or null for an error
  const char* error = "";  // a fragment of the error
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// JudgeCommandCase. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const JudgeCommandCase& c, std::ostream* os) {
  *os << c.name;
}

class JudgeCommandTest : public GameTest, public testing::WithParamInterface<JudgeCommandCase> {};

// The tree is requested after the judge command in the same run, so a judge that dealt its cards
// into the hand would show up there.
TEST_P(JudgeCommandTest, AnswersTheRuleBook) {
  const JudgeCommandCase& c = GetParam();
  const std::vector<json> r = RunGame(scratch, {{{"cmd", "judge"}, {"cards", c.cards}}, kTree});
  ASSERT_EQ(r.size(), 2u);
  if (c.reply.is_null()) {
    EXPECT_EQ(r[0]["ok"], false) << r[0].dump();
    // An ASSERT, because reading the error as a string on the next line would throw if it were
    // missing or of another type.
    ASSERT_TRUE(r[0]["error"].is_string());
    EXPECT_NE(r[0]["error"].get<std::string>().find(c.error), std::string::npos) << r[0].dump();
    return;
  }
  EXPECT_EQ(r[0]["ok"], true) << r[0].dump();
  EXPECT_EQ(r[0]["suit"], c.reply["suit"]);
  EXPECT_EQ(r[0]["effective"], c.reply["effective"]);
  EXPECT_EQ(automation::Fields(r[1]["tree"], "PokerTable")["handCards"].size(), 0u)
      << "the game is not touched";
}

// The names become parts of test names, so they must be unique and hold only letters, digits or
// underscores. In the pair, the two 9s count and the 4 does not. The oversized value 4294967298 is
// 2^32 + 2, whose low 32 bits are 2; the oversized suit is 2^64 - 1, whose low 32 bits are all
// ones. Both must be refused by range before any narrowing, and the message must quote the full
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeCommandTest,
    testing::Values(
        JudgeCommandCase{"Pair", json::parse("[[0,9],[1,9],[2,4]]"),
                         json::parse(R"({"suit":"Pair","effective":[true,true,false]})")},
        JudgeCommandCase{"Straight", json::parse("[[0,3],[1,4],[2,5],[3,6],[0,9]]"),
                         json::parse(R"({"suit":"Straight","effective":[true,true,true,true,true]})")},
        JudgeCommandCase{"Empty", json::array(), json::parse(R"({"suit":"None","effective":[]})")},
        JudgeCommandCase{"ValueTooHigh", json::parse("[[0,15]]"), nullptr},
        JudgeCommandCase{"NegativeValue", json::parse("[[0,-1]]"), nullptr},
        JudgeCommandCase{"SevenCards", json::parse("[[0,2],[0,3],[0,4],[0,5],[0,6],[0,7],[0,8]]"), nullptr},
        JudgeCommandCase{"NotACard", json::parse(R"([[0,"9"]])"), nullptr},
        // Cut to 32 bits these were a pair of 2s and a suit of -1.
        JudgeCommandCase{"ValuePast32Bits", json::parse("[[0,4294967298],[1,2]]"), nullptr,
                         "judge: cards[0][1] is 4294967298, outside the 32-bit range"},
        JudgeCommandCase{"SuitPast32Bits", json::parse("[[18446744073709551615,2]]"), nullptr,
                         "judge: cards[0][0] is 18446744073709551615"}),
    [](const testing::TestParamInfo<JudgeCommandCase>& p) { return p.param.name; });

}  // namespace
