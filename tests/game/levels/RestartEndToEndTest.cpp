#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EndToEnd.h"

using nlohmann::json;

namespace {

class RestartEndToEndTest : public EndToEndTest {
 protected:
  // From the shop of a fresh game: the best play while it still wins, then a losing one that scores
  // anything but `avoid`. The lost game's total.
  int32_t PlayUntilLost(int32_t avoid) {
    for (int level = 1; level <= 12; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      Shop(0);
      if (HasFatalFailure()) return -1;
      const json tree = Tree();
      const int32_t target = Fields(tree, "Jifen")["TargetScore"];
      const auto hand = Hand(tree);
      const std::vector<Play> plays = AllPlays(hand);
      const auto losing = std::find_if(plays.begin(), plays.end(),
                                       [&](const Play& p) { return p.points < target && p.points != avoid; });
      if (losing == plays.end()) {
        EXPECT_GE(PlayHand(hand, Plays(hand).first), target);
        Seconds(10);
        TakeTheWin();
        if (HasFatalFailure()) return -1;
        continue;
      }
      const int32_t scored = PlayHand(hand, *losing);
      Seconds(10);
      EXPECT_FLOAT_EQ(X(Tree(), "Canvas/JiesuanLoss"), 0) << "the lost-game panel";
      return scored;
    }
    ADD_FAILURE() << "never lost";
    return -1;
  }

  // The rows the leaderboard screen shows, top down.
  std::vector<std::string> RankRows() {
    const json tree = Tree();
    std::vector<std::string> rows;
    for (const auto& o : tree) {
      const std::string path = o["path"];
      if (path.starts_with("Canvas/Rank/Row") && path.ends_with("/Score") && o["active"])
        rows.push_back(o["text"]);
    }
    return rows;
  }
};

// Two lost games with a restart through the rewarded video between them: the video's offer, the
// video itself, the scene reloaded to the menu with the flow at None and a fresh game, and the
// leaderboard holding both totals, in the file and on its screen.
TEST_F(RestartEndToEndTest, TwoLostGamesWithARestartThroughTheRewardInBetween) {
  // A seed whose second game can lose with a total other than the first's (seed 7 deals both games
  // one card at level 2, scoring the same).
  StartGame(8);
  Frames(2);
  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  const int32_t first = PlayUntilLost(-1);
  ASSERT_GT(first, 0);
  EXPECT_EQ(SavedScores(), "[" + std::to_string(first) + "]");

  Press("JiesuanLoss.OnClickRestart");
  Seconds(1.2);
  EXPECT_FLOAT_EQ(X(Tree(), "Canvas/GonggongTanchuang_isLook"), 0) << "the video is offered";
  Press("GonggongTanchuang_isLook.OnClickQueding");
  Seconds(1);
  json tree = Tree();
  ASSERT_TRUE(Shown(tree, "Canvas/AdVideo")) << "the video covers the screen";
  EXPECT_EQ(Text(tree, "Canvas/AdVideo/Countdown"), "视频广告 2 秒");
  EXPECT_EQ(FlowState(), "Waiting") << "nothing restarts before the video ends";
  Seconds(4);
  EXPECT_EQ(FlowState(), "None");
  tree = Tree();
  EXPECT_THROW(Object(tree, "Canvas/AdVideo"), std::runtime_error) << "the video has closed";
  EXPECT_TRUE(Shown(tree, "Canvas/MenuCanvas"));
  EXPECT_EQ(Text(tree, "Canvas/MenuCanvas/MaxScore"), "最高分：" + std::to_string(first));
  // A new game, as the first began.
  EXPECT_EQ(Text(tree, "Canvas/Jifen/HurdleIndex"), "当前关卡：1");
  EXPECT_EQ(Text(tree, "Canvas/Scoring/Money"), "$10/20");
  EXPECT_EQ(Text(tree, "Canvas/HandBack/PokerCount"), "0/6");
  EXPECT_FLOAT_EQ(X(tree, "Canvas/JiesuanLoss"), -1130);

  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  tree = Tree();
  EXPECT_TRUE(Fields(tree, "Shangdian")["isShopOpen"]);
  EXPECT_EQ(Text(tree, "Canvas/Paidui/Count"), "49/52");
  const int32_t second = PlayUntilLost(first);
  ASSERT_GT(second, 0);
  ASSERT_NE(second, first);

  const int32_t high = std::max(first, second), low = std::min(first, second);
  EXPECT_EQ(SavedScores(), "[" + std::to_string(high) + "," + std::to_string(low) + "]");
  Press("JiesuanLoss.OnClickRank");
  Seconds(1.2);
  EXPECT_EQ(RankRows(), (std::vector<std::string>{std::to_string(high), std::to_string(low)}));
  Press("Rank.ClikBack");
  Seconds(1.2);
  tree = Tree();
  EXPECT_FALSE(Shown(tree, "Canvas/Rank"));
  EXPECT_FLOAT_EQ(X(tree, "Canvas/JiesuanLoss"), 0) << "back on the lost-game panel";

  // The totals outlive the run: a new one shows the better on its menu.
  StartGame(8);
  Frames(2);
  EXPECT_EQ(Text(Tree(), "Canvas/MenuCanvas/MaxScore"), "最高分：" + std::to_string(high));
}

}  // namespace
