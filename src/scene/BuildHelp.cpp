#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "presentation/HelpPanel.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

// One line per row, none longer than 20 characters, so each fits the body at this size.
constexpr const char* kHelpText =
    "开局有$10。商店每次摆出三张牌，\n"
    "点选一张再按“购买”，放入手牌。\n"
    "买牌至少要有$3，手牌最多六张；\n"
    "“刷新”花$1换一批，选中手牌可卖出。\n"
    "\n"
    "买好后按“结束购买”，点选手牌出牌。\n"
    "牌型定下筹码和倍率，计分的牌再各\n"
    "加上自己的筹码：得分＝筹码×倍率。\n"
    "出牌前可弃牌三次，弃掉的牌不补。\n"
    "\n"
    "出牌后立即结算：达到目标分就过关，\n"
    "金钱变为$20，还能升级一张牌，\n"
    "它以后每关都多给筹码；\n"
    "不到目标分，游戏结束，成绩入榜。\n"
    "\n"
    "商店里的“提现”每关可用一次，\n"
    "把剩下的出牌次数换成金钱。";

}  // namespace

// The help panel over the menu: shown centred, it waits 1070 to the right, just off the canvas.
void BuildHelp(MainSceneParts& parts) {
  platform::GameObject& panel = look::SolidPanel(*parts.menuObject, "HelpPanel", {1070, 40}, {920, 1400});
  auto& help = panel.AddComponent<HelpPanel>();
  parts.helpPanel = help.handle<HelpPanel>();

  platform::GameObject& title = kit::Place(panel, "Title", {0, 600}, {800, 120});
  kit::AddText(title, "玩法说明", 72, look::kGold);
  platform::GameObject& body = kit::Place(panel, "Body", {0, 20}, {840, 1000});
  kit::AddText(body, kHelpText, 38, look::kCream);

  platform::Button& back = kit::AddButton(panel, "Back", {0, -590}, {360, 130}, "返回");
  platform::OnClick(back, parts.helpPanel, &HelpPanel::OnClickClose, "HelpPanel.OnClickClose");
  help.BackBtn = back.handle<platform::Button>();
  platform::UsableWhen<&HelpPanel::CanClose>(back, parts.helpPanel);
}

}  // namespace scene
