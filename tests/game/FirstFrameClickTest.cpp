#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "cards/DataManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/UISuit.h"
#include "scene/Scenes.h"

namespace {

// The Main scene loaded, and not a frame run yet: no component has started.
class FirstFrameClickTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
  }
  // Everything the test set up, made again: a new world, statics, data folder and log, and the scene.
  void FreshScene() {
    TearDown();
    SetUp();
  }
};

// A press that comes before the first frame, as a script or an eager finger can send it, either works
// or does nothing; it never reaches a part that is only set up when the first frame starts. Every
// button of the scene, each in a scene of its own.
TEST_F(FirstFrameClickTest, APressBeforeTheFirstFrameLogsNoError) {
  std::set<std::string> handlers;
  world->ForEachObject([&](platform::GameObject& o) {
    if (auto* b = o.GetComponent<platform::Button>())
      for (const auto& listener : b->listeners()) handlers.insert(listener.name);
  });
  ASSERT_GT(handlers.size(), 20u);
  for (const std::string& handler : handlers) {
    SCOPED_TRACE(handler);
    FreshScene();
    ButtonWiredTo(handler)->Click();
    Step(120);
    for (const auto& line : log->lines())
      if (line.level == platform::LogLevel::Error && !IsRoutineError(line.text)) ADD_FAILURE() << line.text;
  }
}

// The hand-type table takes its rectangle and fills its rows when it is created, so the info button
// pressed before the first frame slides it in, filled, and the close button takes it back out.
TEST_F(FirstFrameClickTest, TheHandTypeTableOpensAndClosesBeforeTheFirstFrame) {
  UISuit& table = *world->FindObjectOfType<UISuit>();
  const float rest = table.rect().anchoredPosition.x;
  ButtonWiredTo("UIPanel.OnClickInfo")->Click();
  Step(90);
  EXPECT_NEAR(table.rect().anchoredPosition.x, rest - 1130, 0.05f);
  EXPECT_EQ(table.level[0]->text, "1");
  EXPECT_EQ(table.chips[0]->text, std::to_string(DataManager::Instance().Chips.at(Suit::Five)));
  ButtonWiredTo("UISuit.OnClickClose")->Click();
  Step(90);
  EXPECT_NEAR(table.rect().anchoredPosition.x, rest, 0.05f);
  EXPECT_EQ(UnexpectedErrors(), 0);
}

}  // namespace
