/*
 * Builds the help panel under the menu object, with a title, the text and one button that closes
 * it, and hands its handle out through parts. BuildMenu has to run first, since the panel hangs on
 * parts.menuObject.
 */
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "presentation/HelpPanel.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {

// The help panel over the menu: shown centred, it waits 1070 to the right, just off the canvas.
void BuildHelp(MainSceneParts& parts) {
  // At 920 wide, its left edge rests at 1070 - 460 = 610 right of the menu's centre.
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
