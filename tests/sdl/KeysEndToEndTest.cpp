/*
 * Plays a game from the menu to a restart by starting the executable as a child process and
 * sending it key commands. After a key, the test lets game time pass with Frames or Seconds,
 * fetches the object tree and compares panel positions, flags, money and flow state. The blocks
 * form one continuous game: each starts from the state the one before it left, so they cannot be
 * reordered or run alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"
#include "game/CheckedCommands.h"

namespace {

namespace fs = std::filesystem;
using automation::Fields;
using automation::FieldsAt;
using automation::Object;
using nlohmann::json;

// A whole game played with the keyboard alone, in the window (dummy video driver), through the
// window script's key command: every control a player needs has a key that reaches it, and only
// while its button could be pressed.
class KeysEndToEndTest : public ::testing::Test, public CheckedCommands {
 protected:
  void SetUp() override {
    // Set before the process starts, because the game takes its environment from this one.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    data = fs::temp_directory_path() / ("siji_keys_" + std::to_string(getpid()));
    // An empty data folder means no earlier scores, which the leaderboard check near the end
    // relies on.
    fs::remove_all(data);
    fs::create_directories(data);
    // The fixed seed gives the same cards from run to run.
    game = std::make_unique<automation::GameProcess>(
        std::vector<std::string>{SIJI_EXE, "--script", "-", "--seed", "5", "--data-dir", data.string()});
  }
  void TearDown() override {
    // The game goes first, so that it is not still using the folder when that is removed.
    game.reset();
    fs::remove_all(data);
  }

  // Some keys are sent just to show that they reach nothing, so the effect of a key is judged from
  // the tree or the flow state afterwards.
  void Key(const std::string& name) { Do({{"cmd", "key"}, {"key", name}}); }

  static float X(const json& tree, const std::string& path) { return Object(tree, path)["rect"]["x"]; }
  static float Y(const json& tree, const std::string& path) { return Object(tree, path)["rect"]["y"]; }
  static bool Shown(const json& tree, const std::string& path) { return Object(tree, path)["active"]; }
  static int Money(const json& tree) { return Fields(tree, "UIPanel")["money_value"]; }
  static size_t HandSize(const json& tree) { return Fields(tree, "PokerTable")["handCards"].size(); }

  fs::path data;
};

TEST_F(KeysEndToEndTest, AWholeGameFromTheMenuToARestartByKeysAlone) {
  Frames(3);
  {
    SCOPED_TRACE("the menu: help and settings");
    Key("H");
    // Panels slide, so a position is compared only after enough time for them to arrive: 0 is in
    // place here and 1070 is parked.
    Seconds(1);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/MenuCanvas/HelpPanel"), 0);
    Key("Return");  // the menu's start lies under the help panel
    Key("Escape");
    Seconds(1);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/MenuCanvas/HelpPanel"), 1070);
    // Still None, so the Return sent under the help panel did not start a game.
    EXPECT_EQ(FlowState(), "None");

    Key("O");
    Frames(2);
    EXPECT_TRUE(Shown(Tree(), "Canvas/Settings"));
    Key("M");
    Frames(2);
    json tree = Tree();
    EXPECT_TRUE(FieldsAt(tree, "Canvas/Settings/SoundToggle", "Toggle")["isOn"]) << "muted";
    EXPECT_FALSE(Shown(tree, "Canvas/Settings/VolumeSlider"));
    Key("-");  // the volume buttons hide with the slider
    Key("M");
    Frames(2);
    Key("-");
    Key("-");
    // Two presses take the volume from 1.0 to 0.8. Had the press made while muted counted as well,
    // it would be 0.7.
    EXPECT_NEAR(FieldsAt(Tree(), "Canvas/Settings/VolumeSlider", "Slider")["value"].get<float>(), 0.8f, 1e-4);
    Key("=");
    EXPECT_NEAR(FieldsAt(Tree(), "Canvas/Settings/VolumeSlider", "Slider")["value"].get<float>(), 0.9f, 1e-4);
    Key("I");
    EXPECT_EQ(Object(Tree(), "Canvas/MenuCanvas/Start/Text")["text"], "Start game") << "English";
    Key("I");
    EXPECT_EQ(Object(Tree(), "Canvas/MenuCanvas/Start/Text")["text"], "开始游戏") << "Chinese again";
    Key("Escape");
    Frames(1);
    EXPECT_FALSE(Shown(Tree(), "Canvas/Settings"));
  }

  {
    SCOPED_TRACE("the first shop: buy, sell, the hand-type table, cash-out");
    Key("Return");
    Seconds(1.5);
    json tree = Tree();
    ASSERT_TRUE(Fields(tree, "Shangdian")["isShopOpen"]);
    const int money = Money(tree);
    const int price = Fields(tree, "Shangdian")["shangdianCards"][0]["buyPrice"];
    Key("7");
    Frames(1);
    tree = Tree();
    ASSERT_EQ(HandSize(tree), 1u);
    EXPECT_EQ(Money(tree), money - price);
    Key("1");
    Key("X");
    Frames(1);
    tree = Tree();
    EXPECT_EQ(HandSize(tree), 0u) << "the selected card was sold";
    // A card sells for one less than it cost: with price p the money goes to money - p, then to
    // money - p + (p - 1).
    EXPECT_EQ(Money(tree), money - 1);
    // Bought again so that the first level has a card to play.
    Key("7");
    Frames(1);
    ASSERT_EQ(HandSize(Tree()), 1u);

    Key("T");
    Seconds(1);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/UISuit"), 0);
    Key("E");  // the shop lies under the table's shade
    Frames(2);
    // Still Waiting: the E sent under the table did not end the shopping, while the same key does
    // so below once the table is away.
    EXPECT_EQ(FlowState(), "Waiting");
    Key("T");
    Seconds(1);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/UISuit"), 1130);

    // Read after the second purchase, so the difference below is the cash-out alone.
    const int before = Money(Tree());
    Key("C");
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Y(Tree(), "Canvas/UIPayout"), -540);
    Key("Return");  // cash out, not end the shopping
    Seconds(1.5);
    tree = Tree();
    EXPECT_EQ(Money(tree), before + 4);
    EXPECT_FLOAT_EQ(Y(tree, "Canvas/UIPayout"), -1240);
  }

  {
    SCOPED_TRACE("the first level: play, upgrade, next");
    Key("E");
    Frames(2);
    EXPECT_EQ(FlowState(), "Play");
    Key("Space");  // nothing selected: a message, no play
    Frames(1);
    EXPECT_TRUE(Shown(Tree(), "Canvas/ShoupaiPopup/Message"));
    Key("1");
    Key("Space");
    // Long enough for the hand to be scored and the upgrade panel to slide in.
    Seconds(10);
    json tree = Tree();
    ASSERT_FLOAT_EQ(X(tree, "Canvas/Paishengji"), 0) << "a first level is always won";
    // The number keys serve the panel that is open: 7 bought a card in the shop, and here 8 picks
    // an upgrade. The flow state changes with the key itself, so it is checked before any waiting.
    Key("8");
    EXPECT_EQ(FlowState(), "Success");
    Seconds(1.5);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/Jiesuan"), 0);
    Key("Return");
    Seconds(1.5);
    tree = Tree();
    EXPECT_TRUE(Fields(tree, "Shangdian")["isShopOpen"]);
    EXPECT_EQ(Fields(tree, "Jifen")["HurdleIndex"], 2);
  }

  {
    SCOPED_TRACE("one card a level until the game is lost");
    bool lost = false;
    // The bound ends the loop after level 11 if the game is still not lost, and the assertion
    // below then fails rather than the test running on.
    for (int level = 2; level < 12 && !lost; ++level) {
      Key("7");
      Frames(1);
      Key("E");
      Frames(2);
      Key("1");
      Key("Space");
      Seconds(10);
      const json tree = Tree();
      lost = X(tree, "Canvas/JiesuanLoss") == 0;
      // The keys below belong to a won level's upgrade and next-level panels, which a lost game
      // does not show.
      if (lost) break;
      ASSERT_FLOAT_EQ(X(tree, "Canvas/Paishengji"), 0);
      Key("7");
      Seconds(1.5);
      Key("N");
      Seconds(1.5);
    }
    // The last block works on the lost-game panel, so it makes no sense to go on without it.
    ASSERT_TRUE(lost);
  }

  {
    SCOPED_TRACE("the lost game: leaderboard, quit asked and declined, restart");
    Key("Space");  // the table's buttons lie under the lost-game panel's shade
    Key("D");
    Frames(2);
    EXPECT_EQ(FlowState(), "Waiting");
    Key("L");
    Seconds(1.2);
    json tree = Tree();
    EXPECT_TRUE(Shown(tree, "Canvas/Rank"));
    EXPECT_TRUE(Shown(tree, "Canvas/Rank/Row"));
    // One finished game in a fresh data folder makes one row; a shown second row would mean the
    // score was recorded twice.
    EXPECT_FALSE(Shown(tree, "Canvas/Rank/Row#1"));
    Key("Escape");
    Seconds(1.2);
    tree = Tree();
    EXPECT_FALSE(Shown(tree, "Canvas/Rank"));
    EXPECT_FLOAT_EQ(X(tree, "Canvas/JiesuanLoss"), 0);

    Key("Q");
    Seconds(1.2);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/GonggongTanchuang"), 0);
    Key("Escape");
    Seconds(1.2);
    // The declined question slides away and the game still answers, so Q alone does not quit.
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/GonggongTanchuang"), -1120);

    Key("Return");
    Seconds(1.2);
    EXPECT_FLOAT_EQ(X(Tree(), "Canvas/GonggongTanchuang_isLook"), 0);
    // The first Return only brought up a confirmation; this one accepts it. The restart then needs
    // time to get back to the menu, where the state is None as at the start.
    Key("Return");
    Seconds(5);
    EXPECT_EQ(FlowState(), "None");
    EXPECT_TRUE(Shown(Tree(), "Canvas/MenuCanvas"));
  }
  // Finished here and not left to TearDown, so that a bad exit code fails the test.
  EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
