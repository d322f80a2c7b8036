#include "platform/core/World.h"
#include "presentation/HelpPanel.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

constexpr const char* kHelpText =
    "在商店买牌，手牌最多六张。\n"
    "选出牌型后出牌：每张计分牌加上它的筹码，\n"
    "总分增加 筹码 × 倍率。\n"
    "达到目标分即过关，可升级一张牌；\n"
    "未达到目标分，游戏结束。";

}  // namespace

// The help panel waits off the right edge of the menu and slides over it.
void BuildHelp(MainSceneParts& parts) {
  platform::GameObject& panel = kit::Place(*parts.menuObject, "HelpPanel", {1080, 120}, {900, 1100});
  kit::AddImage(panel, "ui/panel");
  parts.helpPanel = panel.AddComponent<HelpPanel>().handle<HelpPanel>();

  platform::GameObject& title = kit::Place(panel, "Title", {0, 430}, {800, 120});
  kit::AddText(title, "玩法说明", 72, {0.98f, 0.84f, 0.45f, 1});
  platform::GameObject& body = kit::Place(panel, "Body", {0, 0}, {800, 640});
  kit::AddText(body, kHelpText, 40, {0.96f, 0.93f, 0.85f, 1});
}

}  // namespace scene
