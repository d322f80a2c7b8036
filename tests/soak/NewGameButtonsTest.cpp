#include <gtest/gtest.h>

#include <string>

#include "ads/PlayAds.h"
#include "game/GameFixture.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/UISuit.h"
#include "scene/Scenes.h"
#include "scene/SettingsPanel.h"

namespace {

// A new game through the video builds the scene again, and the scene's own scoring display gives way
// to the one that lives on. Found by the soak (seed 3, frame 8700 of its first run): after such a
// restart the strip's buttons reached the display that had gone, logged an error and did nothing,
// for the rest of the run. The parameter is how many frames the new scene has run before the press.
class NewGameButtonsTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    Step();
    // The video's reward, as the advertising service grants it; the scene loads at the end of the frame.
    world->FindObjectOfType<PlayAds>()->OnReward();
    Step();
    Step(GetParam());
  }

  void Press(const std::string& handler) {
    platform::Button* found = ButtonWiredTo(handler);
    ASSERT_NE(found, nullptr) << handler;
    found->Click();
  }
};

TEST_P(NewGameButtonsTest, TheHandTypeTableAndTheSettingsStillOpen) {
  UISuit& table = *world->FindObjectOfType<UISuit>();
  const float rest = table.rect().anchoredPosition.x;
  Press("UIPanel.OnClickInfo");
  Step(90);
  EXPECT_NEAR(table.rect().anchoredPosition.x, rest - 1130, 0.05f);
  Press("UISuit.OnClickClose");
  Step(90);
  EXPECT_NEAR(table.rect().anchoredPosition.x, rest, 0.05f);

  Press("UIPanel.OnClickExit");
  Step();
  SettingsPanel* settings = world->FindObjectOfType<SettingsPanel>();
  ASSERT_NE(settings, nullptr);  // found only while shown
  EXPECT_TRUE(settings->gameObject().activeInHierarchy());
  EXPECT_EQ(UnexpectedErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheRestart, NewGameButtonsTest, testing::Values(0, 1, 60));

}  // namespace
