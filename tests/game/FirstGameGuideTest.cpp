/*
 * Checks the first-game guide on two levels: as a plain function from a game situation to a step,
 * and in the running Main scene. The scene tests press buttons by handler name, step frames until
 * the flow settles, then read the guide's step, its texts and the "guide" value in settings.json.
 * That stored value is what carries over when the scene is started again within one test, so the
 * order of play, check and restart matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/Poker.h"
#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "game/MainSceneTest.h"
#include "levels/Shangdian.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/util/Files.h"
#include "play/PokerTable.h"
#include "presentation/FirstGameGuide.h"
#include "presentation/Tools.h"
#include "scene/Scenes.h"

namespace {

using Step = FirstGameGuide::Step;
using Situation = FirstGameGuide::Situation;

// The rows set neighbouring situations against each other: the menu hides the guide even with the
// shop open or a play on, and in the shop two held cards give EndShopping although one is
// selected. Fields a row leaves out keep their defaults.
TEST(FirstGameGuideSteps, EachSituationPointsAtTheControlToUseNext) {
  struct Case {
    Situation s;
    Step step;
  };
  for (const Case& c : {
           Case{{.menuShown = true, .shopOpen = true}, Step::Hidden},
           Case{{.shopOpen = true}, Step::Buy},
           Case{{.shopOpen = true, .handCards = 2, .selectedCards = 1}, Step::EndShopping},
           Case{{.playing = true, .handCards = 3}, Step::Select},
           Case{{.playing = true, .handCards = 3, .selectedCards = 2}, Step::Play},
           Case{{.handCards = 3, .selectedCards = 2}, Step::Hidden},  // a play or a movement under way
           Case{{.menuShown = true, .playing = true, .handCards = 1}, Step::Hidden},
       }) {
    EXPECT_EQ(FirstGameGuide::StepFor(c.s), c.step)
        << c.s.menuShown << c.s.shopOpen << c.s.playing << " hand " << c.s.handCards << " selected "
        << c.s.selectedCards;
  }
}

// The Main scene as a process starts it, over one data folder for the whole test.
class FirstGameGuideTest : public MainSceneTest {
 protected:
  FlowManager& Flow() { return *FlowManager::Instance(); }
  bool Idle() { return !Tools::Instance()->IsMoving(); }
  // Tests `done` before the first frame and once more after the last, so a condition that already
  // holds costs no frame. On a timeout the assertion leaves only this helper; the calling test
  // runs on.
  template <class Pred>
  void Until(Pred done, const char* what, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    ASSERT_TRUE(done()) << what;
  }
  platform::Button& Button(const std::string& handler) {
    platform::Button* b = ButtonWiredTo(handler);
    if (!b) throw std::runtime_error("no button for " + handler);
    return *b;
  }
  // Looked up afresh at each call, because a reload replaces the guide. Null once the guide is
  // switched off, so a test that reads `step` needs it active.
  FirstGameGuide* Guide() { return world->FindObjectOfType<FirstGameGuide>(); }  // active ones only
  // Finds the object by path even while it is inactive, which ExpectNoTapTaken relies on to switch
  // it back on.
  platform::GameObject& GuideObject() { return *world->FindByPath("Canvas/FirstGameGuide"); }
  std::string Hint() {
    return world->FindByPath("Canvas/FirstGameGuide/Box/Hint")->GetComponent<platform::Text>()->text;
  }
  bool OnePlayShown() { return world->FindByPath("Canvas/FirstGameGuide/Box/OnePlay")->activeInHierarchy(); }
  // An empty result stands for no settings file as well as for a file without a "guide" entry.
  std::string StoredGuide() {
    const auto text = platform::Files::ReadAllText(DataFile("settings.json"));
    if (!text) return "";
    const auto json = nlohmann::json::parse(*text);
    return json.value("guide", "");
  }

  // Stops at the first deal, with the shop waiting and nothing moving; no card is bought here. The
  // extra frame lets the guide run once in that state before a test reads it.
  void StartGameAndBuy() {
    Button("MenuCanvas.OnClickStart").Click();
    Until([&] { return Flow().state == State::Waiting && Idle(); }, "the first deal");
    Step();
  }

  // The added slash keeps out a sibling whose name merely begins the same way. A null object, from
  // a tap that hits nothing, is under no path.
  static bool Under(const platform::GameObject* o, const std::string& path) {
    return o && (o->Path() == path || o->Path().starts_with(path + "/"));
  }
  // Climbs the parents, so a hit on a label or picture inside a button or card counts as that
  // control.
  static bool IsControl(const platform::GameObject* o) {
    for (; o; o = o->parent())
      if (o->GetComponent<platform::Button>() || o->GetComponent<Poker>()) return true;
    return false;
  }

  // The shown hint takes no tap meant for the game: across its box and mark a tap reaches the guide
  // only on the skip button, and where the skip button lies the game has no control of its own.
  void ExpectNoTapTaken(const char* step) {
    platform::PointerInput pointer(*world);
    for (const char* part : {"Canvas/FirstGameGuide/Box", "Canvas/FirstGameGuide/Mark"}) {
      platform::Vec2 c[4];
      world->FindByPath(part)->rect().CanvasCorners(c);
      const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                  x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
      const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                  y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
      // Samples 21 by 9 points, edges included: with x0 = 100 and x1 = 300, i = 5 gives x = 150.
      for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 8; ++j) {
          const platform::Vec2 at{x0 + (x1 - x0) * static_cast<float>(i) / 20,
                                  y0 + (y1 - y0) * static_cast<float>(j) / 8};
          const platform::GameObject* hit = pointer.HitTest(at);
          if (!Under(hit, "Canvas/FirstGameGuide")) continue;
          EXPECT_TRUE(Under(hit, "Canvas/FirstGameGuide/Box/Skip"))
              << step << ": " << hit->Path() << " takes taps";
          // With the guide off, the same point hits whatever lies beneath it. It must come back on
          // before the next point, or later hits on the guide would go unnoticed.
          GuideObject().SetActive(false);
          EXPECT_FALSE(IsControl(pointer.HitTest(at)))
              << step << ": the skip button covers a control at " << at.x << "," << at.y;
          GuideObject().SetActive(true);
        }
    }
  }
};

TEST_F(FirstGameGuideTest, AFirstGameIsGuidedControlByControlUntilItsFirstPlayAndNeverAgain) {
  StartMainScene();
  ASSERT_NE(Guide(), nullptr);
  // Before `::` the name lookup ignores functions, so this is the guide's Step type and not the
  // fixture's frame-stepping Step().
  EXPECT_EQ(Guide()->step, Step::Hidden) << "over the menu";
  StartGameAndBuy();
  EXPECT_EQ(Guide()->step, Step::Buy);
  EXPECT_EQ(Hint(), "点商店里的一张牌，把它买进手牌");
  EXPECT_FALSE(OnePlayShown());
  ExpectNoTapTaken("buy");

  Shangdian& shop = *Flow().shangdian;
  shop.shangdianCards.front()->OnClickBuy();
  Until([&] { return Idle(); }, "the purchase");
  Step();
  EXPECT_EQ(Guide()->step, Step::EndShopping);
  EXPECT_EQ(Hint(), "买好了，点「结束购买」去出牌");
  ExpectNoTapTaken("end shopping");

  Button("Shangdian.OnClickEndBuy").Click();
  Until([&] { return Flow().state == State::Play && Idle(); }, "play");
  Step();
  EXPECT_EQ(Guide()->step, Step::Select);
  EXPECT_EQ(Hint(), "点手里的牌选中它们，凑成一手牌型");
  EXPECT_TRUE(OnePlayShown()) << "the line that one play decides the level";
  ExpectNoTapTaken("select");

  platform::PointerInput::SendClick(Flow().cardTable->handCards.front()->gameObject(), {});
  Step();
  EXPECT_EQ(Guide()->step, Step::Play);
  EXPECT_EQ(Hint(), "选好了，点「出牌」打出");
  EXPECT_TRUE(OnePlayShown());
  ExpectNoTapTaken("play");

  Button("PokerTable.OnClickPlay").Click();
  Step();
  // Hidden is not yet gone: the object stays active while the play is scored, and is switched off
  // only afterwards.
  EXPECT_EQ(Guide()->step, Step::Hidden) << "while the play is scored";
  Until([&] { return !GuideObject().activeSelf(); }, "the scored play");
  EXPECT_EQ(StoredGuide(), "done");

  StartMainScene();
  EXPECT_FALSE(GuideObject().activeSelf());
  StartGameAndBuy();
  EXPECT_FALSE(GuideObject().activeSelf()) << "not in the second game";
  EXPECT_EQ(UnexpectedErrors(), 0);
}

TEST_F(FirstGameGuideTest, SkippedItGoesAtOnceAndStaysAwayThroughReloadsAndRestarts) {
  StartMainScene();
  StartGameAndBuy();
  ASSERT_EQ(Guide()->step, Step::Buy);
  Button("FirstGameGuide.OnClickSkip").Click();
  Step();
  EXPECT_FALSE(GuideObject().activeSelf());
  EXPECT_EQ(StoredGuide(), "skipped");

  // Back to the menu reloads the scene, which brings a guide of its own.
  Button("UIPanel.OnClickExit").Click();
  Step();
  Button("SettingsPanel.OnClickBackToMenu").Click();
  Step();
  Button("SettingsPanel.OnClickConfirmBack").Click();
  Step(3);
  ASSERT_TRUE(Flow().menuCanvas->gameObject().activeSelf());
  EXPECT_FALSE(world->FindByPath("Canvas/FirstGameGuide")->activeSelf());

  StartMainScene();
  StartGameAndBuy();
  EXPECT_FALSE(GuideObject().activeSelf());
  EXPECT_EQ(StoredGuide(), "skipped");
}

TEST_F(FirstGameGuideTest, AGameLeftBeforeItsFirstPlayIsGuidedAgainNextTime) {
  StartMainScene();
  StartGameAndBuy();
  Button("UIPanel.OnClickExit").Click();
  Step();
  Button("SettingsPanel.OnClickBackToMenu").Click();
  Step();
  Button("SettingsPanel.OnClickConfirmBack").Click();
  Step(3);
  // Leaving through the menu stores neither "done" nor "skipped", so the next game is guided from
  // the Buy step again.
  EXPECT_EQ(StoredGuide(), "");
  StartGameAndBuy();
  ASSERT_NE(Guide(), nullptr);
  EXPECT_EQ(Guide()->step, Step::Buy);
}

}  // namespace
