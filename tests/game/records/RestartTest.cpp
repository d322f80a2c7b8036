#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/DataManager.h"
#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "game/levels/LevelsFixture.h"
#include "levels/JiesuanLoss.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/RunSummary.h"
#include "levels/Shangdian.h"
#include "platform/ui/Pointer.h"
#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/LanguageSwitch.h"
#include "presentation/Texts.h"
#include "presentation/Tools.h"
#include "scene/Scenes.h"

namespace {

// Everything a new game starts from, as the player and the rules see it.
struct GameStart {
  int32_t money, total, plays, discards, level, target, handCards, discarded, pile, shop;
  bool menuShown;
  std::string best;
  bool deckWhole;  // the pile and the shop hold every card of the table exactly once
  friend bool operator==(const GameStart&, const GameStart&) = default;
};

std::ostream& operator<<(std::ostream& os, const GameStart& g) {
  return os << "money " << g.money << " total " << g.total << " plays " << g.plays << " discards "
            << g.discards << " level " << g.level << " target " << g.target << " hand " << g.handCards
            << " discarded " << g.discarded << " pile " << g.pile << " shop " << g.shop << " menu "
            << g.menuShown << " best " << g.best << " deck whole " << g.deckWhole;
}

// Plays the real Main scene as a cautious player would: buys the cheapest card, plays it alone,
// takes the first upgrade, and goes on until the game is lost.
class RestartTest : public MainSceneTest {
 protected:
  bool Idle() { return !Tools::Instance()->IsMoving(); }

  // Steps until `done` holds; fails the test after `limit` frames.
  template <class Pred>
  void Until(Pred done, const char* what, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return;
      Step();
    }
    std::string lines;
    for (const auto& l : log->lines()) lines += l.text + "\n";
    FAIL() << "timed out waiting for " << what << " in state " << StateName(Flow().state) << "\n" << lines;
  }

  platform::Button* ButtonFor(const std::string& handler) {
    for (auto* b : world->FindObjectsOfType<platform::Button>())
      if (b->HasListener(handler) && b->interactable()) return b;
    return nullptr;
  }
  void Press(const std::string& handler) {
    platform::Button* b = ButtonFor(handler);
    ASSERT_NE(b, nullptr) << handler;
    b->Click();
  }

  GameStart Snapshot() {
    UIPanel& ui = *UIPanel::Instance();
    Jifen& jifen = *world->FindObjectOfType<Jifen>();
    Stack& stack = *Flow().stack;
    Shangdian& shop = *Flow().shangdian;
    std::multiset<std::pair<int, int>> cards;
    for (int32_t i = 0; i < stack.stackCount; ++i)
      cards.insert({stack.pokers.at(i).suit, stack.pokers.at(i).value});
    for (const auto& c : shop.shangdianCards) cards.insert({c->info.suit, c->info.value});
    std::set<std::pair<int, int>> distinct(cards.begin(), cards.end());
    return GameStart{ui.money_value,
                     ui.total_value,
                     ui.play_value,
                     ui.discard_value,
                     jifen.HurdleIndex,
                     jifen.TargetScore,
                     static_cast<int32_t>(Flow().cardTable->handCards.size()),
                     Flow().qipaidui->qiPaiCount,
                     stack.stackCount,
                     shop.ShangdianZhanshiCount,
                     Flow().menuCanvas->gameObject().activeSelf(),
                     Flow().menuCanvas->maxScoreText->text,
                     cards.size() == 52 && distinct.size() == 52};
  }

  // From the menu to the first offer, dealt and settled.
  GameStart StartGame() {
    Press("MenuCanvas.OnClickStart");
    Until([&] { return Flow().state == State::Waiting && Idle(); }, "the first deal");
    return Snapshot();
  }

  // Plays levels until the game is lost; returns the total the loss recorded and counts the wins.
  int32_t PlayUntilLost(int& wins) {
    for (int level = 0; level < 12; ++level) {
      Shangdian& shop = *Flow().shangdian;
      Poker* cheapest = nullptr;
      for (const auto& c : shop.shangdianCards)
        if (!cheapest || c->buyPrice < cheapest->buyPrice) cheapest = c.get();
      EXPECT_NE(cheapest, nullptr);
      if (!cheapest) return -1;
      cheapest->OnClickBuy();
      Until([&] { return Idle(); }, "the purchase");
      Press("Shangdian.OnClickEndBuy");
      Until([&] { return Flow().state == State::Play && Idle(); }, "play");
      PokerTable& hand = *Flow().cardTable;
      EXPECT_EQ(hand.handCards.size(), 1u);
      platform::PointerInput::SendClick(hand.handCards.front()->gameObject(), {});
      Press("PokerTable.OnClickPlay");
      const float lossRest = Flow().jiesuanLoss->rect().anchoredPosition.x;
      auto lossShown = [&] { return Flow().jiesuanLoss->rect().anchoredPosition.x > lossRest + 1000; };
      Until([&] { return Idle() && (ButtonFor("Poker.OnClickUpgrande") || lossShown()); }, "the judgement");
      levelTotals.push_back(UIPanel::Instance()->total_value);  // one play a level: that play's points
      if (!ButtonFor("Poker.OnClickUpgrande")) return UIPanel::Instance()->total_value;
      ++wins;
      Press("Poker.OnClickUpgrande");
      Until([&] { return Idle() && ButtonFor("JiesuanWin.OnClickNext"); }, "the won-level panel");
      Press("JiesuanWin.OnClickNext");
      // The next button runs ShowTable, Deal and Play, or Shangdian when the display is empty.
      Until([&] { return Idle() && (Flow().state == State::Play || Flow().state == State::Waiting); },
            "the shop again");
    }
    ADD_FAILURE() << "never lost";
    return -1;
  }

  void RestartThroughTheReward() {
    Press("JiesuanLoss.OnClickRestart");
    Until([&] { return Idle(); }, "the video offer");
    Press("GonggongTanchuang_isLook.OnClickQueding");
    Until(
        [&] {
          return Flow().state == State::None && Flow().menuCanvas &&
                 Flow().menuCanvas->gameObject().activeSelf();
        },
        "the reload", 1200);
    Step(2);  // the new scene's components start
  }

  // The level totals PlayUntilLost saw judged, one play each.
  std::vector<int32_t> levelTotals;

  // Opens the settings panel from the scoring display, asks to go back to the menu and confirms.
  void BackToTheMenu() {
    Press("UIPanel.OnClickExit");
    Step();
    Press("SettingsPanel.OnClickBackToMenu");
    Step();
    Press("SettingsPanel.OnClickConfirmBack");
    Until([&] { return Flow().menuCanvas && Flow().menuCanvas->gameObject().activeSelf(); }, "the menu", 120);
    Step(2);  // the new scene's components start
  }

  std::vector<int32_t> StoredScores() {
    auto text = platform::Files::ReadAllText(DataFile("leaderboard.json"));
    return text ? platform::ParseIntArray(*text).value_or(std::vector<int32_t>{}) : std::vector<int32_t>{};
  }
};

TEST_F(RestartTest, AGameRestartedThroughTheRewardStartsExactlyLikeTheFirst) {
  const GameStart first = StartGame();
  EXPECT_EQ(first, (GameStart{10, 0, 4, 3, 1, 1, 0, 0, 49, 3, false, "最高分：0", true}));
  int wins = 0;
  const int32_t lost1 = PlayUntilLost(wins);
  ASSERT_GE(wins, 1);
  EXPECT_EQ(StoredScores(), std::vector<int32_t>{lost1});

  RestartThroughTheReward();
  EXPECT_TRUE(Flow().menuCanvas->gameObject().activeSelf());
  EXPECT_EQ(Flow().menuCanvas->maxScoreText->text, "最高分：" + std::to_string(lost1))
      << "the menu's best score includes the game just lost";
  const GameStart second = StartGame();
  GameStart expected = first;
  expected.best = "最高分：" + std::to_string(lost1);
  EXPECT_EQ(second, expected);
  EXPECT_EQ(UnexpectedErrors(), 0) << "nothing of the old scene is reached after the restart";

  int wins2 = 0;
  const int32_t lost2 = PlayUntilLost(wins2);
  EXPECT_GE(wins2, 1) << "the second game is played to a win and a loss";
  std::vector<int32_t> both{lost1, lost2};
  std::sort(both.rbegin(), both.rend());
  both.erase(std::unique(both.begin(), both.end()), both.end());
  EXPECT_EQ(StoredScores(), both);
}

}  // namespace

namespace {

// A long game pours the discard pile back while cards are still out; their records then stand
// twice in the table's first 52 places, and others not at all. The next game must not inherit that.
TEST_F(RestartTest, TheNextGameDealsFromAWholeDeckWhateverTheLastOneLeft) {
  StartGame();
  Shangdian& shop = *Flow().shangdian;
  Qipaidui& discard = *Flow().qipaidui;
  discard.qiPaiDui.push_back(shop.shangdianCards.front()->info);  // as if bought, played and discarded
  discard.qiPaiCount += 1;
  discard.DiscardQipaidui();
  std::set<std::pair<int, int>> before;
  for (size_t i = 0; i < 52; ++i)
    before.insert({DataManager::Instance().PokerInfos[i].suit, DataManager::Instance().PokerInfos[i].value});
  ASSERT_LT(before.size(), 52u) << "the fixture must leave the table's first 52 places without some card";

  world->LoadScene(scene::kMainScene);  // what the reward does
  Flow().SwitchState(State::None);
  Until([&] { return Flow().menuCanvas && Flow().menuCanvas->gameObject().activeSelf(); }, "the reload");
  Step(2);
  EXPECT_TRUE(StartGame().deckWhole);
}

}  // namespace

namespace {

TEST_F(RestartTest, BackToTheMenuEndsTheRunAsALossWouldAndTheNextGameStartsLikeTheFirst) {
  // Over the menu there is no run to leave.
  Press("SettingsPanel.OnClickOpen");
  Step();
  EXPECT_EQ(ButtonFor("SettingsPanel.OnClickBackToMenu"), nullptr);
  Press("SettingsPanel.OnClickClose");
  const GameStart first = StartGame();

  // Asked and cancelled: the panel stays, the run goes on.
  Press("UIPanel.OnClickExit");
  Step();
  Press("SettingsPanel.OnClickBackToMenu");
  Step();
  Press("SettingsPanel.OnClickCancelBack");
  Step();
  EXPECT_EQ(ButtonFor("SettingsPanel.OnClickConfirmBack"), nullptr);
  EXPECT_NE(ButtonFor("SettingsPanel.OnClickBackToMenu"), nullptr);
  Press("SettingsPanel.OnClickClose");
  Step();
  EXPECT_FALSE(Flow().menuCanvas->gameObject().activeSelf());

  // Left before anything scored: there is no score to keep, and the question says so.
  Press("UIPanel.OnClickExit");
  Press("SettingsPanel.OnClickBackToMenu");
  EXPECT_EQ(world->FindByPath("Canvas/Settings/BackToMenuConfirm/Note")->GetComponent<platform::Text>()->text,
            "本关尚无积分，不记入排行榜");
  Press("SettingsPanel.OnClickCancelBack");
  Press("SettingsPanel.OnClickClose");
  BackToTheMenu();
  EXPECT_EQ(Flow().state, State::None);
  EXPECT_TRUE(StoredScores().empty());
  EXPECT_EQ(StartGame(), first) << "the next game starts as the first did";

  // Left with a won level's total on the board: stored as a loss stores it, the menu shows it.
  Shangdian& shop = *Flow().shangdian;
  Poker* cheapest = nullptr;
  for (const auto& c : shop.shangdianCards)
    if (!cheapest || c->buyPrice < cheapest->buyPrice) cheapest = c.get();
  ASSERT_NE(cheapest, nullptr);
  cheapest->OnClickBuy();
  Until([&] { return Idle(); }, "the purchase");
  Press("Shangdian.OnClickEndBuy");
  Until([&] { return Flow().state == State::Play && Idle(); }, "play");
  platform::PointerInput::SendClick(Flow().cardTable->handCards.front()->gameObject(), {});
  Press("PokerTable.OnClickPlay");
  Until([&] { return Idle() && ButtonFor("Poker.OnClickUpgrande"); }, "the won level");
  const int32_t total = UIPanel::Instance()->total_value;
  ASSERT_GT(total, 0);
  Press("UIPanel.OnClickExit");
  Press("SettingsPanel.OnClickBackToMenu");
  EXPECT_EQ(world->FindByPath("Canvas/Settings/BackToMenuConfirm/Note")->GetComponent<platform::Text>()->text,
            "本关积分 " + std::to_string(total) + " 将记入排行榜");
  Press("SettingsPanel.OnClickCancelBack");
  Press("SettingsPanel.OnClickClose");
  BackToTheMenu();
  EXPECT_EQ(StoredScores(), std::vector<int32_t>{total});
  EXPECT_EQ(Flow().menuCanvas->maxScoreText->text, "最高分：" + std::to_string(total));
  GameStart expected = first;
  expected.best = "最高分：" + std::to_string(total);
  EXPECT_EQ(StartGame(), expected);
  EXPECT_EQ(UnexpectedErrors(), 0);
}

TEST_F(RestartTest, TheLostGameSumsUpTheLevelReachedTheTotalAndTheBestPlay) {
  StartGame();
  int wins = 0;
  const int32_t lost = PlayUntilLost(wins);
  ASSERT_GE(wins, 1);
  const int32_t level = world->FindObjectOfType<Jifen>()->HurdleIndex;
  EXPECT_EQ(level, wins + 1);
  const RunSummary& summary = *world->FindObjectOfType<RunSummary>();
  EXPECT_EQ(summary.levelText->text,
            "到达第 " + std::to_string(level) + " 关 · 积分 " + std::to_string(lost));
  const int32_t best = *std::max_element(levelTotals.begin(), levelTotals.end());
  EXPECT_EQ(summary.bestPoints, best);
  EXPECT_FALSE(summary.bestHand.empty());
  EXPECT_EQ(summary.bestText->text, "最佳一手：" + summary.bestHand + " " + std::to_string(best) + " 分");

  // A change of language rewrites both lines at once, the hand-type name inside the line too.
  auto* language = world->FindByPath("Canvas/Settings")->GetComponent<LanguageSwitch>();
  ASSERT_NE(language, nullptr);
  language->OnClickLanguage();
  EXPECT_EQ(summary.levelText->text,
            "Reached level " + std::to_string(level) + " · score " + std::to_string(lost));
  EXPECT_EQ(summary.bestText->text,
            "Best hand: " + Texts::Tr(summary.bestHand) + ", " + std::to_string(best) + " points");
  EXPECT_NE(Texts::Tr(summary.bestHand), summary.bestHand) << "the name has an English line";
  language->OnClickLanguage();
  EXPECT_EQ(summary.bestText->text, "最佳一手：" + summary.bestHand + " " + std::to_string(best) + " 分");
}

}  // namespace

namespace {

// Between a won level's judgement and its upgrade panel the game is at rest, with the panel's
// request a second away: leaving then must not deal the upgrade over the new scene's menu.
TEST_F(RestartTest, BackToTheMenuJustAfterAWonLevelLeavesNoStepOfItBehind) {
  // Confirmed at each frame of that second, so that one confirmation lands just before the frame the
  // panel's request is made; once the panel slides in, the game is busy and the second is over.
  bool secondOver = false;
  for (int wait = 0; wait <= 90 && !secondOver; ++wait) {
    SCOPED_TRACE("confirmed " + std::to_string(wait) + " frames after the judgement");
    StartGame();
    Shangdian& shop = *Flow().shangdian;
    shop.shangdianCards.front()->OnClickBuy();
    Until([&] { return Idle(); }, "the purchase");
    Press("Shangdian.OnClickEndBuy");
    Until([&] { return Flow().state == State::Play && Idle(); }, "play");
    platform::PointerInput::SendClick(Flow().cardTable->handCards.front()->gameObject(), {});
    Press("PokerTable.OnClickPlay");
    Until([&] { return Flow().jifenPanel->HurdleIndex == 2; }, "the won level");
    Press("UIPanel.OnClickExit");
    Press("SettingsPanel.OnClickBackToMenu");
    Step(wait);
    secondOver = !AtRest();
    if (secondOver) break;
    Press("SettingsPanel.OnClickConfirmBack");
    Step(120);  // past the upgrade panel's second
    ASSERT_EQ(Flow().state, State::None);
    ASSERT_TRUE(Flow().menuCanvas->gameObject().activeSelf());
    ASSERT_TRUE(Flow().paishengjiPanel->shengjiCards.empty()) << "no upgrade dealt";
    ASSERT_EQ(UnexpectedErrors(), 0);
  }
  EXPECT_TRUE(secondOver) << "the upgrade panel came within the frames tried";
}

}  // namespace
