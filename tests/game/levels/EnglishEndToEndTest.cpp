/*
 * Drives the real executable through its screens in English and fails on any tree reply that still
 * holds Chinese outside the hand-type names. The check sits in the Do override, so whatever is
 * read through Tree is examined without further code, while replies fetched with game->Send go
 * round it. The tests press their way from screen to screen and keep `step` up to date, so that a
 * failure names the place. One test plays three won levels, a lost one and the video; the other
 * switches the language and restarts the game to see the choice kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "game/EnglishText.h"

using nlohmann::json;

namespace {

// A whole game in English: every tree reply of the way, on every screen and panel, is read for
// Chinese left over. Only the hand-type names keep theirs (the card faces are pictures).
class EnglishEndToEndTest : public EndToEndTest {
 protected:
  // Set in the constructor because SetUp starts the game and passes these arguments on; setting
  // them in a test body would affect only a later StartGame.
  EnglishEndToEndTest() { extraArgs = {"--language", "en"}; }

  // Passes the reply on unchanged. The failures are non-fatal, so one reading lists every
  // offending text and the test goes on.
  json Do(const json& command) override {
    json reply = EndToEndTest::Do(command);
    if (command["cmd"] == "tree" && reply.contains("tree")) {
      ++treesRead;
      for (const json& object : reply["tree"]) {
        if (!object.contains("text")) continue;
        const std::string text = object["text"];
        if (HasChineseBesideHandTypeNames(text))
          ADD_FAILURE() << "at " << step << ": " << object["path"].get<std::string>() << " reads \"" << text
                        << "\"";
      }
    }
    return reply;
  }

  // Opens a panel with `open`, reads the screen, and closes it with `close`.
  void Visit(const std::string& what, const std::string& open, const std::string& close) {
    // Not put back afterwards: trees read after a visit are reported under its name until the
    // caller sets the next step.
    step = what;
    Press(open);
    Seconds(1.5);
    Tree();
    Press(close);
    Seconds(1.5);
  }

  // Ends the shopping, selects `play` and plays it, reading the screen with the cards selected (the
  // forecast shows) and while the counting cards show their chips.
  void PlayTheHand(const std::vector<HandCard>& hand, const Play& play, bool endShopping) {
    // False when the caller has already ended the shopping, to read the guide or to discard first.
    if (endShopping) {
      Press("Shangdian.OnClickEndBuy");
      Frames(2);
    }
    for (size_t i = 0; i < hand.size(); ++i)
      if (play.Has(i)) Tap(hand[i].path);
    const json tree = Tree();
    const std::string shown = Text(tree, "Canvas/Scoring/Suit");
    EXPECT_TRUE(IsEnglishHandTypeName(shown)) << shown;
    // Only the ending is compared, so the label may carry other words before the name that the
    // table gives.
    EXPECT_TRUE(shown.ends_with(UIPanel::SuitDisplayName(play.suit))) << shown;
    EXPECT_TRUE(Shown(tree, "Canvas/Forecast"));
    // A play worth 27 points must read "Forecast 27 · " and then whatever follows.
    EXPECT_TRUE(Text(tree, "Canvas/Forecast").starts_with("Forecast " + std::to_string(play.points) + " · "))
        << Text(tree, "Canvas/Forecast");
    Press("PokerTable.OnClickPlay");
    bool chipsSeen = false;
    // Looks after every single frame, for at most 600, because the chips show only while the cards
    // are being counted and a longer wait could miss them.
    for (int frame = 0; frame < 600 && !chipsSeen; ++frame) {
      Frames(1);
      const json during = game->Send({{"cmd", "tree"}})["tree"];
      for (size_t i = 0; i < hand.size(); ++i)
        if (play.Has(i) && Shown(during, hand[i].path + "/Chips")) {
          chipsSeen = true;
          EXPECT_EQ(Text(during, hand[i].path + "/Chips"), "+" + std::to_string(hand[i].card.chips));
        }
      if (chipsSeen) Tree();  // read for Chinese like every screen
    }
    EXPECT_TRUE(chipsSeen) << "a counting card shows its \"+N\"";
    // Lets the counting finish and the result come up, since the callers go straight on to the
    // upgrade or the lost-game panel.
    Seconds(10);
  }

  std::string step = "the menu";
  int treesRead = 0;
};

TEST_F(EnglishEndToEndTest, AWholeGameAndEveryPanelShowNoChineseButTheHandTypeNames) {
  Frames(2);
  json tree = Tree();
  EXPECT_EQ(Text(tree, "Canvas/MenuCanvas/Start/Text"), "Start game") << "the menu is in English";
  Visit("the help", "MenuCanvas.OnClickHelp", "HelpPanel.OnClickClose");
  Visit("the settings from the menu", "SettingsPanel.OnClickOpen", "SettingsPanel.OnClickClose");
  Visit("the leaderboard from the menu", "Rank.OpenFromMenu", "Rank.ClikBack");

  step = "the shop";
  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  tree = Tree();
  // A fresh data folder: the first game's guide points at the shop.
  EXPECT_TRUE(Shown(tree, "Canvas/FirstGameGuide/Box"));
  EXPECT_EQ(Text(tree, "Canvas/FirstGameGuide/Box/Hint"), "Tap a shop card to buy it");
  EXPECT_EQ(Text(tree, "Canvas/FirstGameGuide/Box/Skip/Text"), "Skip guide");
  Press("Shangdian.OnClickEndBuy");  // with no card in hand: a message
  Frames(1);
  tree = Tree();
  EXPECT_TRUE(Shown(tree, "Canvas/ShangdianPopup")) << "the message is up while the screen is read";
  const std::string offered = Fields(tree, "Shangdian")["shangdianCards"][0]["path"];
  step = "a card's info";
  // The info is up only between enter and leave, so the tree has to be read between the two.
  game->Do({{"cmd", "enter"}, {"path", offered}});
  EXPECT_TRUE(Shown(Tree(), offered + "/Info"));
  game->Do({{"cmd", "leave"}, {"path", offered}});
  Visit("the settings in a run", "UIPanel.OnClickExit", "SettingsPanel.OnClickClose");
  step = "going back to the menu";
  Press("UIPanel.OnClickExit");
  Seconds(1.5);
  tree = Tree();
  EXPECT_EQ(Text(tree, "Canvas/Settings/BackToMenu/Text"), "Back to menu");
  Press("SettingsPanel.OnClickBackToMenu");
  tree = Tree();
  EXPECT_TRUE(Shown(tree, "Canvas/Settings/BackToMenuConfirm"));
  EXPECT_EQ(Text(tree, "Canvas/Settings/BackToMenuConfirm/Note"), "Nothing scored: no leaderboard entry");
  // Cancelling keeps this run alive; the levels below are played in it.
  Press("SettingsPanel.OnClickCancelBack");
  Press("SettingsPanel.OnClickClose");
  Seconds(1.5);

  // Points the hand must be able to reach, by level: level 3 shops for targets[2], 27. The last
  // entry is not shopped for; it is the bound the losing play must stay under.
  const std::vector<int32_t> targets{1, 9, 27, 59};
  for (int level = 1; level <= 3; ++level) {
    step = "level " + std::to_string(level);
    SCOPED_TRACE(step);
    if (level == 2) {
      step = "the cash-out";
      Press("Tixian.OnClickTixian");
      Seconds(1.2);
      Tree();
      Press("UIPayout.OnClickCashout");
      Seconds(1.2);
      step = "level 2";
    }
    // An ASSERT inside a helper only returns from that helper; this wrapper ends the test too,
    // instead of playing on with a hand that cannot win.
    ASSERT_NO_FATAL_FAILURE(Shop(targets[static_cast<size_t>(level - 1)]));
    if (level == 1) Visit("the hand-type table", "UIPanel.OnClickInfo", "UISuit.OnClickClose");
    const auto hand = Hand(Tree());
    if (level == 1) {
      step = "the guide in play";
      // Level 1 leaves the shop here, to read the guide's next hint before any card is tapped, and
      // so passes false to PlayTheHand below.
      Press("Shangdian.OnClickEndBuy");
      Frames(2);
      tree = Tree();
      EXPECT_EQ(Text(tree, "Canvas/FirstGameGuide/Box/Hint"), "Tap your cards to make a hand");
      EXPECT_TRUE(Shown(tree, "Canvas/FirstGameGuide/Box/OnePlay"));
      step = "level 1";
    }
    PlayTheHand(hand, Plays(hand).first, level != 1);
    step = "the upgrade after level " + std::to_string(level);
    ASSERT_NO_FATAL_FAILURE(TakeTheWin());
  }

  step = "the losing level";
  ASSERT_NO_FATAL_FAILURE(Shop(0));
  // Shop(0) stops at the first card. A second is needed because one is discarded below, and an
  // empty hand has no play: its least points would stay at the int32 maximum and fail the bound.
  while (Hand(Tree()).size() < 2) {
    PressAt(Fields(Tree(), "Shangdian")["shangdianCards"][0]["path"].get<std::string>() + "/ButtonBuy");
    Frames(1);
  }
  Press("Shangdian.OnClickEndBuy");
  Frames(2);
  const auto dealt = Hand(Tree());
  Tap(dealt.back().path);
  Press("PokerTable.OnClickDiscard");
  Seconds(1.5);
  // Read again, since the discard changed the hand and the paths in `dealt` may no longer belong
  // to it.
  const auto hand = Hand(Tree());
  const Play least = Plays(hand).second;
  ASSERT_LT(least.points, targets[3]);
  PlayTheHand(hand, least, false);
  step = "the lost game";
  tree = Tree();
  // This panel is judged by its position, x at 0, and not by its active flag.
  EXPECT_FLOAT_EQ(X(tree, "Canvas/JiesuanLoss"), 0) << "the lost-game panel";
  EXPECT_TRUE(Text(tree, "Canvas/JiesuanLoss/SummaryLevel").starts_with("Reached level 4 · score "))
      << Text(tree, "Canvas/JiesuanLoss/SummaryLevel");
  const std::string best = Text(tree, "Canvas/JiesuanLoss/SummaryBest");
  EXPECT_TRUE(best.starts_with("Best hand: ") && best.ends_with(" points")) << best;
  Visit("the leaderboard", "JiesuanLoss.OnClickRank", "Rank.ClikBack");
  Visit("the quit question", "JiesuanLoss.OnClickTuichu", "GonggongTanchuang.OnClickQuxiao");

  step = "the video";
  Press("JiesuanLoss.OnClickRestart");
  Seconds(1.2);
  Tree();
  Press("GonggongTanchuang_isLook.OnClickQueding");
  Seconds(1);
  EXPECT_TRUE(Shown(Tree(), "Canvas/AdVideo"));
  // One second after confirming, the video is on; four more and the menu must be back.
  Seconds(4);
  step = "the menu after the video";
  tree = Tree();
  EXPECT_TRUE(Shown(tree, "Canvas/MenuCanvas")) << "a new game, in English still";
  // Guards the check itself: if tree replies stopped passing through Do, no Chinese would ever be
  // found and the test would pass without reading anything.
  EXPECT_GE(treesRead, 30) << "the screens were read";
}

// The settings' control changes every text at once, both ways, and the choice outlives the run.
TEST_F(EnglishEndToEndTest, TheLanguageControlSwitchesAtOnceAndIsKeptForTheNextStart) {
  Frames(2);
  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  Press("UIPanel.OnClickExit");
  Frames(1);
  json before = Tree();
  EXPECT_EQ(Text(before, "Canvas/Settings/Language/Text"), "Language: English");
  const std::string name =
      Fields(before, "Shangdian")["shangdianCards"][0]["path"].get<std::string>() + "/Info/Name";
  // Taken before the switch, to be compared with the 34 of the same card's Chinese name; the path
  // stays valid as the offer is not refreshed in between.
  const int englishSize = FieldsAt(before, name, "Text")["fontSize"];
  step = "switched to Chinese";
  Press("LanguageSwitch.OnClickLanguage");
  json tree = game->Send({{"cmd", "tree"}})["tree"];  // Chinese now: read without the English check
  EXPECT_EQ(Text(tree, "Canvas/Settings/Language/Text"), "语言：中文");
  EXPECT_EQ(Text(tree, "Canvas/Jifen/HurdleIndex"), "当前关卡：1") << "formats too";
  EXPECT_EQ(Text(tree, "Canvas/HandBar/PlayTimes"), "出牌次数 4");
  EXPECT_EQ(Text(tree, "Canvas/MenuCanvas/Start/Text"), "开始游戏") << "hidden screens too";
  EXPECT_EQ(Text(tree, "Canvas/FirstGameGuide/Box/Hint"), "点商店里的一张牌，把它买进手牌")
      << "the guide's hint";
  EXPECT_TRUE(HasChinese(Text(tree, name))) << "a card's name";
  EXPECT_EQ(FieldsAt(tree, name, "Text")["fontSize"], 34) << "a Chinese name at its own size";
  EXPECT_LT(englishSize, 34) << "an English name drawn smaller to stay on one line";
  // The file is read while the game still runs, so the choice must be written at the switch and
  // not on exit.
  std::stringstream kept;
  kept << std::ifstream(DataFile("settings.json")).rdbuf();
  EXPECT_EQ(json::parse(kept.str())["language"], "zh");

  step = "switched back to English";
  Press("LanguageSwitch.OnClickLanguage");
  // Goes through Do, so every text is checked for Chinese again after the switch back.
  Tree();
  step = "the next start, in the language kept";
  // Without the --language argument the new run has only the kept setting to go by, which is what
  // the two restarts test.
  extraArgs.clear();
  Press("LanguageSwitch.OnClickLanguage");  // Chinese kept
  // Ends the running game and starts another on the same data folder, where the setting was kept.
  StartGame(7);
  Frames(2);
  EXPECT_EQ(Text(game->Send({{"cmd", "tree"}})["tree"], "Canvas/MenuCanvas/Start/Text"), "开始游戏");
  Press("SettingsPanel.OnClickOpen");
  Press("LanguageSwitch.OnClickLanguage");  // English kept
  StartGame(7);
  Frames(2);
  EXPECT_EQ(Text(Tree(), "Canvas/MenuCanvas/Start/Text"), "Start game");
}

}  // namespace
