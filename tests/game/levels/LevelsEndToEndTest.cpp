/*
 * Plays one whole run through the real executable: three levels are shopped for, won and upgraded,
 * then a fourth is lost on purpose and the game is quit. The stages press a button, let game time
 * pass so that slides and delayed requests finish, then take a fresh tree and compare labels,
 * fields and panel positions. Scores are not fixed in advance: the test works out the plays from
 * the hand in the tree and expects the game to report the same total.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EndToEnd.h"

using nlohmann::json;

namespace {

using LevelsEndToEndTest = EndToEndTest;

TEST_F(LevelsEndToEndTest, ThreeWonLevelsThenALossParkOnTheLostGamePanel) {
  Frames(2);
  EXPECT_EQ(FlowState(), "None");
  json tree = Tree();
  EXPECT_EQ(Text(tree, "Canvas/Jifen/HurdleIndex"), "当前关卡：1");
  EXPECT_EQ(Text(tree, "Canvas/Jifen/TargetScore"), "1");
  EXPECT_FALSE(Object(tree, "Canvas/Paishengji")["active"]) << "hidden before its first frame";

  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
  tree = Tree();
  EXPECT_EQ(Text(tree, "Canvas/HandBar/PlayTimes"), "出牌次数 4");
  EXPECT_EQ(Text(tree, "Canvas/HandBar/DiscardTimes"), "弃牌次数 3");
  EXPECT_EQ(Text(tree, "Canvas/Scoring/Money"), "$10/20");
  EXPECT_EQ(Text(tree, "Canvas/HandBack/PokerCount"), "0/6");
  EXPECT_EQ(Text(tree, "Canvas/Paidui/Count"), "49/52") << "three dealt to the shop";
  // Entry level - 1 is the target of the level being played and entry level the one after it, so
  // three wins need four entries: winning level 1 moves the target from 1 to 9.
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
      // Sent directly, since a refusal is the expected answer here.
      EXPECT_FALSE(game->Send({{"cmd", "click"}, {"handler", "Tixian.OnClickTixian"}})["ok"]) << "used up";
    }

    // A fatal assertion inside Shop ends only Shop; this wrapper ends the test too, instead of
    // going on with a hand that cannot reach the target.
    ASSERT_NO_FATAL_FAILURE(Shop(target));
    tree = Tree();
    // Read after shopping, as purchases and sales change the hand and a play refers to cards by
    // their index in it.
    const auto hand = Hand(tree);
    EXPECT_EQ(Text(tree, "Canvas/HandBack/PokerCount"), std::to_string(hand.size()) + "/6");
    EXPECT_EQ(Text(tree, "Canvas/Scoring/Money"), "$" + std::to_string(Money(tree)) + "/20");
    const Play best = Plays(hand).first;
    const int32_t scored = PlayHand(hand, best);
    ASSERT_GE(scored, target);

    // The judgement, and a second later the upgrade panel with its three cards.
    Seconds(10);
    tree = Tree();
    // score and upgrade refer into tree, so they are read before tree is replaced below; chosen is
    // a copy and outlasts it.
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
  // With a target of 0, Shop stops as soon as the hand holds a card.
  ASSERT_NO_FATAL_FAILURE(Shop(0));
  // At least two cards, so that one is left to play after the discard.
  while (Hand(Tree()).size() < 2) {
    PressAt(Fields(Tree(), "Shangdian")["shangdianCards"][0]["path"].get<std::string>() + "/ButtonBuy");
    Frames(1);
  }
  // A discard first: the card leaves the hand, and the bar counts one discard fewer.
  Press("Shangdian.OnClickEndBuy");
  Frames(2);
  const auto dealt = Hand(Tree());
  Tap(dealt.back().path);
  Press("PokerTable.OnClickDiscard");
  Seconds(1.5);
  tree = Tree();
  EXPECT_EQ(FlowState(), "Play") << "back to play once the discarded card has gone";
  EXPECT_EQ(Text(tree, "Canvas/HandBar/DiscardTimes"), "弃牌次数 2");
  EXPECT_EQ(Text(tree, "Canvas/HandBar/PlayTimes"), "出牌次数 4") << "plays are never spent";
  const auto hand = Hand(tree);
  EXPECT_EQ(hand.size(), dealt.size() - 1);
  EXPECT_EQ(Text(tree, "Canvas/HandBack/PokerCount"), std::to_string(hand.size()) + "/6");
  // The smallest play has to stay under the fourth target, 59, otherwise the hand would win and
  // the loss could not be checked.
  const Play least = Plays(hand).second;
  ASSERT_LT(least.points, targets[3]);
  // Shopping was ended before the discard, so PlayHand is told not to press that button again.
  const int32_t scored = PlayHand(hand, least, false);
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
  // A list of one: the lost game's total is saved and the three winning totals are not.
  EXPECT_EQ(SavedScores(), "[" + std::to_string(scored) + "]");

  // Quit, confirmed: the run ends by itself, cleanly.
  Press("JiesuanLoss.OnClickTuichu");
  Seconds(1.2);
  EXPECT_FLOAT_EQ(X(Tree(), "Canvas/GonggongTanchuang"), 0);
  Press("GonggongTanchuang.OnClickQueding");
  // A null reply means the command got no answer, which is how the run's end shows; Finish then
  // collects the exit code.
  EXPECT_TRUE(game->Send({{"cmd", "state"}}).is_null()) << "the game has ended";
  EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
