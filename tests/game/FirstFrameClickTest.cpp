#include <gtest/gtest.h>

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
class FirstFrameClickTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
  }

  platform::Button* ButtonFor(const std::string& handler) {
    platform::Button* found = nullptr;
    world->ForEachObject([&](platform::GameObject& o) {
      if (auto* b = o.GetComponent<platform::Button>(); b && b->HasListener(handler)) found = b;
    });
    return found;
  }
};

// A press that comes before the first frame, as a script or an eager finger can send it, either works
// or does nothing; it never reaches a part that is only set up when the first frame starts.
TEST_P(FirstFrameClickTest, APressBeforeTheFirstFrameLogsNoError) {
  platform::Button* button = ButtonFor(GetParam());
  ASSERT_NE(button, nullptr);
  button->Click();
  Step(120);
  for (const auto& line : log->lines())
    if (line.level == platform::LogLevel::Error && !IsRoutineError(line.text)) ADD_FAILURE() << line.text;
}

// The hand-type table takes its rectangle and fills its rows when it is created, so the info button
// pressed before the first frame slides it in, filled, and the close button takes it back out.
TEST_F(FirstFrameClickTest, TheHandTypeTableOpensAndClosesBeforeTheFirstFrame) {
  UISuit& table = *world->FindObjectOfType<UISuit>();
  const float rest = table.rect().anchoredPosition.x;
  ButtonFor("UIPanel.OnClickInfo")->Click();
  Step(90);
  EXPECT_NEAR(table.rect().anchoredPosition.x, rest - 1130, 0.05f);
  EXPECT_EQ(table.level[0]->text, "1");
  EXPECT_EQ(table.chips[0]->text, std::to_string(DataManager::Instance().Chips.at(Suit::Five)));
  ButtonFor("UISuit.OnClickClose")->Click();
  Step(90);
  EXPECT_NEAR(table.rect().anchoredPosition.x, rest, 0.05f);
  EXPECT_EQ(UnexpectedErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FirstFrameClickTest,
    testing::Values("UIPanel.OnClickInfo", "UISuit.OnClickClose", "UIPanel.OnClickExit",
                    "MenuCanvas.OnClickHelp", "HelpPanel.OnClickClose", "MenuCanvas.OnClickStart",
                    "Shangdian.OnClickShuangxin", "Shangdian.OnClickEndBuy", "Tixian.OnClickTixian",
                    "UIPayout.OnClickCashout", "PokerTable.OnClickPlay", "PokerTable.OnClickDiscard",
                    "PokerTable.OnClickSortByNumber", "PokerTable.OnClickSortByColor",
                    "JiesuanWin.OnClickNext", "JiesuanLoss.OnClickRestart", "JiesuanLoss.OnClickRank",
                    "JiesuanLoss.OnClickTuichu", "GonggongTanchuang.OnClickQuxiao",
                    "GonggongTanchuang.OnClickQueding", "GonggongTanchuang_isLook.OnClickQuxiao",
                    "GonggongTanchuang_isLook.OnClickQueding", "Rank.ClikBack", "SettingsPanel.OnClickOpen",
                    "SettingsPanel.OnClickClose"),
    [](const testing::TestParamInfo<std::string>& p) {
      std::string name = p.param;
      std::erase(name, '.');
      std::erase(name, '_');
      return name;
    });

}  // namespace
