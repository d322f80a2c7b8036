#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"
#include "cards/DataManager.h"
#include "game/CheckedCommands.h"
#include "game/GameFixture.h"
#include "play/HandPlays.h"
#include "play/UIPanel.h"

// A hand card as the tree shows it.
struct HandCard {
  std::string path;
  PlayCard card;
};

// Whole games through the real executable, run headless, read and pressed through the automation
// protocol one command at a time.
class EndToEndTest : public GameTest, public CheckedCommands {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    DataManager::Instance().LoadSuit("suit");
    StartGame(7);
  }

  // A fresh run of the game, with the test's data folder and `extraArgs`.
  void StartGame(int seed) {
    game.reset();
    std::vector<std::string> args{
        SIJI_EXE, "--headless", "--seed", std::to_string(seed), "--data-dir", (scratch / "data").string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    game = std::make_unique<automation::GameProcess>(args);
  }
  std::vector<std::string> extraArgs;

  static const nlohmann::json& Object(const nlohmann::json& tree, const std::string& path) {
    return automation::Object(tree, path);
  }
  static const nlohmann::json& Fields(const nlohmann::json& tree, const std::string& type) {
    return automation::Fields(tree, type);
  }
  static const nlohmann::json& FieldsAt(const nlohmann::json& tree, const std::string& path,
                                        const std::string& type) {
    return automation::FieldsAt(tree, path, type);
  }
  static float X(const nlohmann::json& tree, const std::string& path) {
    return Object(tree, path)["rect"]["x"];
  }
  static std::string Text(const nlohmann::json& tree, const std::string& path) {
    return Object(tree, path)["text"];
  }
  static bool Shown(const nlohmann::json& tree, const std::string& path) {
    return Object(tree, path)["active"];
  }
  static int32_t Money(const nlohmann::json& tree) { return Fields(tree, "UIPanel")["money_value"]; }

  static std::vector<HandCard> Hand(const nlohmann::json& tree) {
    std::vector<HandCard> hand;
    for (const auto& c : Fields(tree, "PokerTable")["handCards"]) {
      hand.push_back({c["path"], {c["suit"], c["value"], FieldsAt(tree, c["path"], "Poker")["chips_value"]}});
    }
    return hand;
  }

  // Every play the hand offers, with what it scores by the shipped hand-type table.
  static std::vector<Play> AllPlays(const std::vector<HandCard>& hand) {
    std::vector<PlayCard> cards;
    for (const HandCard& c : hand) cards.push_back(c.card);
    std::vector<Play> plays;
    ForEachPlay(cards, ScoreTable::FromGame(), kMaxHandCards, [&](const Play& p) { plays.push_back(p); });
    return plays;
  }

  // The best and the smallest play the hand offers.
  static std::pair<Play, Play> Plays(const std::vector<HandCard>& hand) {
    Play best, least{.points = std::numeric_limits<int32_t>::max()};
    for (const Play& p : AllPlays(hand)) {
      if (p.points > best.points) best = p;
      if (p.points < least.points) least = p;
    }
    return {best, least};
  }

  // Buys until the hand can reach `target` (or, with `target` 0, until it holds a card), refreshing
  // the offer while money allows. Checks each purchase in the tree.
  void Shop(int32_t target) {
    for (int round = 0; round < 12; ++round) {
      nlohmann::json tree = Tree();
      const auto hand = Hand(tree);
      if (!hand.empty() && Plays(hand).first.points >= target) return;
      const nlohmann::json& shop = Fields(tree, "Shangdian");
      const int32_t money = Money(tree);
      if (hand.size() < 6 && money >= 3 && !shop["shangdianCards"].empty()) {
        PressAt(shop["shangdianCards"][0]["path"].get<std::string>() + "/ButtonBuy");
        Frames(1);
        tree = Tree();
        EXPECT_EQ(Hand(tree).size(), hand.size() + 1);
        EXPECT_LT(Money(tree), money);
        continue;
      }
      if (hand.size() == 6) {
        // Make room: sell the card that adds least to the best play.
        const Play best = Plays(hand).first;
        size_t sell = 0;
        while (best.Has(sell)) ++sell;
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

  // Ends the shopping (unless it has ended), selects `play`, checks the display's reading and plays
  // it; the total scored.
  int32_t PlayHand(const std::vector<HandCard>& hand, const Play& play, bool endShopping = true) {
    if (endShopping) {
      Press("Shangdian.OnClickEndBuy");
      Frames(2);
    }
    EXPECT_EQ(FlowState(), "Play");
    EXPECT_FALSE(Object(Tree(), "Canvas/Shangdian")["active"]) << "the shop closes";
    for (size_t i = 0; i < hand.size(); ++i)
      if (play.Has(i)) Tap(hand[i].path);
    const nlohmann::json tree = Tree();
    const nlohmann::json& shown = Fields(tree, "UIPanel");
    int32_t chips = shown["chips_value"];
    for (size_t i = 0; i < hand.size(); ++i)
      if (play.Has(i) && FieldsAt(tree, hand[i].path, "Poker")["isEffective"]) chips += hand[i].card.chips;
    const int32_t expected = chips * shown["mult_value"].get<int32_t>();
    EXPECT_EQ(expected, play.points) << "the display reads the hand type the table gives";
    // What the player reads: the type's name, its chips and multiplier.
    EXPECT_EQ(Text(tree, "Canvas/Scoring/Suit"), UIPanel::SuitDisplayName(play.suit));
    EXPECT_EQ(Text(tree, "Canvas/Scoring/Chips"), std::to_string(shown["chips_value"].get<int32_t>()));
    EXPECT_EQ(Text(tree, "Canvas/Scoring/Mult"), std::to_string(shown["mult_value"].get<int32_t>()));
    Press("PokerTable.OnClickPlay");
    return expected;
  }

  // After a play: takes the first upgrade and the next level, back to the shop.
  void TakeTheWin() {
    const nlohmann::json tree = Tree();
    const nlohmann::json& offer = Fields(tree, "PaiShengji")["shengjiCards"];
    ASSERT_FALSE(offer.empty()) << "no upgrade offered: the level was not won";
    const std::string chosen = offer[0]["path"];
    Tap(chosen);
    PressAt(chosen + "/ButtonUp");
    Seconds(1.5);
    Press("JiesuanWin.OnClickNext");
    Seconds(1.5);
  }

  std::string SavedScores() const {
    std::stringstream saved;
    saved << std::ifstream(DataFile("leaderboard.json")).rdbuf();
    return saved.str();
  }
};
