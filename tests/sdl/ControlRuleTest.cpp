#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../game/GameFixture.h"
#include "automation_client/Tree.h"
#include "frontends/headless/HeadlessRunner.h"
#include "frontends/sdl/KeyMap.h"
#include "levels/Jifen.h"
#include "levels/UIPayout.h"
#include "presentation/AtRest.h"
#include "scene/Scenes.h"

namespace {

using nlohmann::json;

constexpr const char* kCashOut = "UIPayout.OnClickCashout";
constexpr const char* kCashOutPath = "Canvas/UIPayout/TimesPanel/Cashout";

// The real Main scene driven through the automation protocol, with the key map's view of the same
// world beside it: the three ways a control is pressed from outside must tell the same story.
class ControlRuleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    runner = std::make_unique<headless::HeadlessRunner>(*world, 1.0f / 60);
  }
  void TearDown() override {
    runner.reset();
    GameTest::TearDown();
  }

  json Send(const json& request) { return json::parse(runner->HandleLine(request.dump())); }
  json Click(const std::string& handler) { return Send({{"cmd", "click"}, {"handler", handler}}); }
  void Settle() {
    Step();
    for (int i = 0; i < 600 && !AtRest(); ++i) Step();
    ASSERT_TRUE(AtRest()) << "the game never came to rest";
  }
  // The cash-out button's `interactable` as a tree reply gives it.
  bool TreeSaysUsable() {
    const json tree = Send({{"cmd", "tree"}})["tree"];
    return automation::FieldsAt(tree, kCashOutPath, "Button")["interactable"].get<bool>();
  }
  bool KeyMapReaches() { return sdlfront::ReachableButton(*world, kCashOut) != nullptr; }

  std::unique_ptr<headless::HeadlessRunner> runner;
};

// The panel's button stays shown once the panel has first opened, so from level 2 on, right after
// 提现, it is there while the panel still slides up: it must read unusable in the tree, be out of the
// key map's reach, and a click must be refused with an error, not answered ok and dropped. Once the
// panel is in, all three say yes and the click pays out.
TEST_F(ControlRuleTest, TheTreeTheClickAndTheKeyMapAgreeWhileTheCashOutPanelSlides) {
  ASSERT_EQ(Click("MenuCanvas.OnClickStart")["ok"], true);
  Settle();
  ASSERT_EQ(Click("Tixian.OnClickTixian")["ok"], true);  // level 1: the first opening and cash-out
  Settle();
  ASSERT_EQ(Click(kCashOut)["ok"], true);
  Settle();
  world->FindObjectOfType<Jifen>()->GoToNext();  // level 2, the shop still open
  Settle();
  ASSERT_EQ(world->FindObjectOfType<Jifen>()->HurdleIndex, 2);

  ASSERT_EQ(Click("Tixian.OnClickTixian")["ok"], true);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(TreeSaysUsable()) << "frame " << frame;
    EXPECT_FALSE(KeyMapReaches()) << "frame " << frame;
    const json reply = Click(kCashOut);
    EXPECT_EQ(reply["ok"], false) << "frame " << frame << ": " << reply.dump();
    Step();
  }

  Settle();
  const UIPayout* payout = world->FindObjectOfType<UIPayout>();
  ASSERT_TRUE(payout->IsUp());
  EXPECT_TRUE(TreeSaysUsable());
  EXPECT_TRUE(KeyMapReaches());
  EXPECT_EQ(Click(kCashOut)["ok"], true);
  EXPECT_FALSE(payout->IsUp()) << "the click did what it said: the panel goes down";
  EXPECT_FALSE(TreeSaysUsable());
  EXPECT_EQ(Click(kCashOut)["ok"], false) << "refused again at once, while it slides down";
  EXPECT_EQ(UnexpectedErrors(), 0);
}

}  // namespace
