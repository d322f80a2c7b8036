#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "cards/DataManager.h"
#include "game/GameFixture.h"
#include "play/HandEvaluation.h"

using nlohmann::json;

namespace {

// A hand card as the tree shows it.
struct HandCard {
  std::string path;
  PokerInfo info;
  int32_t chips = 0;
};

// What a selection of hand cards would score, by the shipped hand-type table.
struct Play {
  std::vector<size_t> cards;  // indices into the hand
  int32_t total = 0;
};

// Whole games through the real executable, read and pressed through the automation protocol.
class LevelsEndToEndTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    DataManager::Instance().LoadSuit("suit");
    game = std::make_unique<GameProcess>(std::vector<std::string>{SIJI_EXE, "--headless", "--seed", "7",
                                                                  "--data-dir", (scratch / "data").string()});
  }

  json Do(const json& command) {
    json reply = game->Send(command);
    EXPECT_TRUE(reply.is_object() && reply["ok"] == true) << command.dump() << " -> " << reply.dump();
    return reply;
  }
  json Tree() { return Do({{"cmd", "tree"}})["tree"]; }
  std::string FlowState() { return Do({{"cmd", "state"}})["flow"]; }
  void Frames(int n) { Do({{"cmd", "step"}, {"frames", n}}); }
  void Seconds(double s) { Do({{"cmd", "step"}, {"seconds", s}}); }
  void Press(const std::string& handler) { Do({{"cmd", "click"}, {"handler", handler}}); }
  void PressAt(const std::string& path) { Do({{"cmd", "click"}, {"path", path}}); }
  void Tap(const std::string& path) { Do({{"cmd", "tap"}, {"path", path}}); }

  static const json& Object(const json& tree, const std::string& path) {
    for (const auto& o : tree)
      if (o["path"] == path) return o;
    throw std::runtime_error("no object at " + path);
  }
  static const json& Fields(const json& tree, const std::string& type) {
    for (const auto& o : tree)
      for (const auto& c : o["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " in the tree");
  }
  static const json& FieldsAt(const json& tree, const std::string& path, const std::string& type) {
    for (const auto& c : Object(tree, path)["components"])
      if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " at " + path);
  }
  static float X(const json& tree, const std::string& path) { return Object(tree, path)["rect"]["x"]; }
  static std::string Text(const json& tree, const std::string& path) { return Object(tree, path)["text"]; }

  static std::vector<HandCard> Hand(const json& tree) {
    std::vector<HandCard> hand;
    for (const auto& c : Fields(tree, "PokerTable")["handCards"]) {
      HandCard card{c["path"], {}, FieldsAt(tree, c["path"], "Poker")["chips_value"]};
      card.info.suit = c["suit"];
      card.info.value = c["value"];
      hand.push_back(card);
    }
    return hand;
  }

  // The best and the smallest play the hand offers.
  static std::pair<Play, Play> Plays(const std::vector<HandCard>& hand) {
    Play best, least{{}, std::numeric_limits<int32_t>::max()};
    const auto& data = DataManager::Instance();
    for (unsigned mask = 1; mask < (1u << hand.size()); ++mask) {
      Play p;
      std::vector<PokerInfo> selected;
      for (size_t i = 0; i < hand.size(); ++i)
        if (mask & (1u << i)) {
          p.cards.push_back(i);
          selected.push_back(hand[i].info);
        }
      const Judgement j = JudgeSelection(selected);
      int32_t chips = data.Chips.at(j.suit);
      for (size_t k = 0; k < p.cards.size(); ++k)
        if (j.effective[k]) chips += hand[p.cards[k]].chips;
      p.total = chips * data.Mult.at(j.suit);
      if (p.total > best.total) best = p;
      if (p.total < least.total) least = p;
    }
    return {best, least};
  }

  // Buys until the hand can reach `target` (or, with `target` 0, until it holds a card), refreshing
  // the offer while money allows. Checks each purchase in the tree.
  void Shop(int32_t target) {
    for (int round = 0; round < 12; ++round) {
      json tree = Tree();
      const auto hand = Hand(tree);
      if (!hand.empty() && Plays(hand).first.total >= target) return;
      const json& shop = Fields(tree, "Shangdian");
      const int32_t money = Fields(tree, "UIPanel")["money_value"];
      if (hand.size() < 6 && money >= 3 && !shop["shangdianCards"].empty()) {
        PressAt(shop["shangdianCards"][0]["path"].get<std::string>() + "/ButtonBuy");
        Frames(1);
        tree = Tree();
        EXPECT_EQ(Hand(tree).size(), hand.size() + 1);
        EXPECT_LT(Fields(tree, "UIPanel")["money_value"].get<int32_t>(), money);
        continue;
      }
      if (hand.size() == 6) {
        // Make room: sell the card that adds least to the best play.
        const Play best = Plays(hand).first;
        size_t sell = 0;
        while (std::count(best.cards.begin(), best.cards.end(), sell)) ++sell;
        Tap(hand[sell].path);
        PressAt(hand[sell].path + "/ButtonSell");
        Frames(1);
        continue;
      }
      ASSERT_GE(money, 1) << "out of money before the hand could reach " << target;
      Press("Shangdian.OnClickShuangxin");
      Seconds(1.5);  // the fresh offer is dealt and turns face up
    }
    FAIL() << "the shop never offered a hand reaching " << target;
  }

  // Ends the shopping, selects `play`, checks the display's reading and plays it; the total scored.
  int32_t PlayHand(const std::vector<HandCard>& hand, const Play& play) {
    Press("Shangdian.OnClickEndBuy");
    Frames(2);
    EXPECT_EQ(FlowState(), "Play");
    EXPECT_FALSE(Object(Tree(), "Canvas/Shangdian")["active"]) << "the shop closes";
    for (size_t i : play.cards) Tap(hand[i].path);
    const json tree = Tree();
    const json& shown = Fields(tree, "UIPanel");
    int32_t chips = shown["chips_value"];
    for (size_t i : play.cards)
      if (FieldsAt(tree, hand[i].path, "Poker")["isEffective"]) chips += hand[i].chips;
    const int32_t expected = chips * shown["mult_value"].get<int32_t>();
    EXPECT_EQ(expected, play.total) << "the display reads the hand type the table gives";
    Press("PokerTable.OnClickPlay");
    return expected;
  }

  std::unique_ptr<GameProcess> game;
};

TEST_F(LevelsEndToEndTest, ThreeWonLevelsThenALossParkOnTheLostGamePanel) {
  Frames(2);
  EXPECT_EQ(FlowState(), "None");
  json tree = Tree();
  EXPECT_EQ(Text(tree, "Canvas/Jifen/HurdleIndex"), "当前关卡：1");
  EXPECT_EQ(Text(tree, "Canvas/Jifen/TargetScore"), "1");
  EXPECT_FALSE(Object(tree, "Canvas/Paishengji")["active"]) << "hidden before its first frame";

  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  const std::vector<int32_t> targets{1, 9, 27, 59};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int32_t target = targets[static_cast<size_t>(level - 1)];
    tree = Tree();
    EXPECT_TRUE(Fields(tree, "Shangdian")["isShopOpen"]);
    EXPECT_EQ(Fields(tree, "Jifen")["TargetScore"], target);

    if (level == 2) {
      // Cash-out, once in this level: four plays left pay 4.
      const int32_t money = Fields(tree, "UIPanel")["money_value"];
      Press("Tixian.OnClickTixian");
      Seconds(1.2);
      tree = Tree();
      EXPECT_EQ(Text(tree, "Canvas/UIPayout/TimesPanel/Money"), "$$$$");
      EXPECT_EQ(Text(tree, "Canvas/UIPayout/TimesPanel/Cashout/Text"), "提现:$4");
      Press("UIPayout.OnClickCashout");
      Seconds(1.2);
      EXPECT_EQ(Fields(Tree(), "UIPanel")["money_value"], money + 4);
      EXPECT_EQ(FlowState(), "Waiting") << "the cash-out's Shop request parks";
      EXPECT_FALSE(game->Send({{"cmd", "click"}, {"handler", "Tixian.OnClickTixian"}})["ok"]) << "used up";
    }

    ASSERT_NO_FATAL_FAILURE(Shop(target));
    const auto hand = Hand(Tree());
    const Play best = Plays(hand).first;
    const int32_t scored = PlayHand(hand, best);
    ASSERT_GE(scored, target);

    // The judgement, and a second later the upgrade panel with its three cards.
    Seconds(10);
    tree = Tree();
    const json& score = Fields(tree, "Jifen");
    EXPECT_EQ(score["jifen"], scored);
    EXPECT_EQ(score["HurdleIndex"], level + 1);
    EXPECT_EQ(score["TargetScore"], targets[static_cast<size_t>(level)]);
    EXPECT_EQ(Text(tree, "Canvas/Jifen/HurdleIndex"), "当前关卡：" + std::to_string(level + 1));
    EXPECT_EQ(Text(tree, "Canvas/Jifen/MaxJifen"), std::to_string(scored));
    EXPECT_EQ(Fields(tree, "UIPanel")["money_value"], 20);
    const json& upgrade = Fields(tree, "PaiShengji");
    ASSERT_EQ(upgrade["shengjiCards"].size(), 3u);
    EXPECT_TRUE(Object(tree, "Canvas/Paishengji")["active"]);
    EXPECT_FLOAT_EQ(X(tree, "Canvas/Paishengji"), 0);
    EXPECT_EQ(FlowState(), "Waiting");

    const std::string chosen = upgrade["shengjiCards"][1]["path"];
    EXPECT_TRUE(FieldsAt(tree, chosen, "Poker")["faceUp"]);
    Tap(chosen);
    PressAt(chosen + "/ButtonUp");
    EXPECT_EQ(FlowState(), "Success");
    Seconds(1.5);
    tree = Tree();
    EXPECT_TRUE(Fields(tree, "PaiShengji")["shengjiCards"].empty());
    EXPECT_FLOAT_EQ(X(tree, "Canvas/Paishengji"), -1130);
    EXPECT_FLOAT_EQ(X(tree, "Canvas/Jiesuan"), 0);
    EXPECT_EQ(Text(tree, "Canvas/Jiesuan/NextJifen"),
              "下一关所需积分:" + std::to_string(targets[static_cast<size_t>(level)]));
    EXPECT_EQ(FlowState(), "Waiting");

    Press("JiesuanWin.OnClickNext");
    Seconds(1.5);
    tree = Tree();
    EXPECT_FLOAT_EQ(X(tree, "Canvas/Jiesuan"), -1130);
    EXPECT_TRUE(Object(tree, "Canvas/Shangdian")["active"]) << "the shop again";
    EXPECT_EQ(Fields(tree, "UIPanel")["total_value"], 0);
    EXPECT_GT(Fields(tree, "Shangdian")["ShangdianZhanshiCount"], 0);
  }

  // The fourth level, played to lose: the smallest play the hand has.
  SCOPED_TRACE("the losing level");
  ASSERT_NO_FATAL_FAILURE(Shop(0));
  const auto hand = Hand(Tree());
  const Play least = Plays(hand).second;
  ASSERT_LT(least.total, targets[3]);
  const int32_t scored = PlayHand(hand, least);
  Seconds(10);
  tree = Tree();
  EXPECT_FLOAT_EQ(X(tree, "Canvas/JiesuanLoss"), 0);
  EXPECT_EQ(Text(tree, "Canvas/JiesuanLoss/Jiesuanjifen"), "当前积分:" + std::to_string(scored));
  EXPECT_EQ(Text(tree, "Canvas/JiesuanLoss/LossNowjifen"), "当前积分:" + std::to_string(scored));
  EXPECT_EQ(Fields(tree, "Jifen")["HurdleIndex"], 4) << "a loss does not advance";
  EXPECT_TRUE(Fields(tree, "PaiShengji")["shengjiCards"].empty()) << "no upgrade after a loss";
  EXPECT_FLOAT_EQ(X(tree, "Canvas/Paishengji"), -1130);
  Seconds(3);
  EXPECT_EQ(FlowState(), "Waiting") << "the lost game stays parked";
  std::stringstream saved;
  saved << std::ifstream(DataFile("leaderboard.json")).rdbuf();
  EXPECT_EQ(saved.str(), "[" + std::to_string(scored) + "]");

  // Quit, confirmed: the run ends by itself, cleanly.
  Press("JiesuanLoss.OnClickTuichu");
  Seconds(1.2);
  EXPECT_FLOAT_EQ(X(Tree(), "Canvas/GonggongTanchuang"), 0);
  Press("GonggongTanchuang.OnClickQueding");
  EXPECT_TRUE(game->Send({{"cmd", "state"}}).is_null()) << "the game has ended";
  EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
