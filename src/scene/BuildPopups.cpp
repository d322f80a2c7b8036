#include "ads/GonggongTanchuang_isLook.h"
#include "levels/JiesuanLoss.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "presentation/GonggongTanchuang.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

// The quit confirmation, shown in the middle of the canvas; it waits 1120 to the left of it.
void BuildQuitConfirmation(MainSceneParts& parts) {
  platform::GameObject& popup = look::SolidPanel(*parts.canvas, "GonggongTanchuang", {-1120, 0}, {820, 520});
  auto& quit = popup.AddComponent<GonggongTanchuang>();
  parts.gonggongTanchuang = quit.handle<GonggongTanchuang>();
  quit.JiesuanLoss = parts.jiesuanLoss;

  platform::GameObject& question = kit::Place(popup, "Question", {0, 110}, {720, 120});
  kit::AddText(question, "确定要退出游戏吗？", 60, look::kCream);

  // Confirming slides the popup back out and then really quits.
  platform::Button& yes = kit::AddButton(popup, "Queding", {-190, -130}, {300, 130}, "确定");
  platform::OnClick(yes, parts.gonggongTanchuang, &GonggongTanchuang::OnClickQueding,
                    "GonggongTanchuang.OnClickQueding");
  platform::OnClick(yes, parts.jiesuanLoss, &JiesuanLoss::TuichuGame, "JiesuanLoss.TuichuGame");
  quit.Queding = yes.handle<platform::Button>();
  platform::Button& no = kit::AddButton(popup, "Quxiao", {190, -130}, {300, 130}, "取消", "ui/button_alt");
  platform::OnClick(no, parts.gonggongTanchuang, &GonggongTanchuang::OnClickQuxiao,
                    "GonggongTanchuang.OnClickQuxiao");
  quit.Quxiao = no.handle<platform::Button>();

  parts.jiesuanLoss->GonggongTanchuang = parts.gonggongTanchuang;
}

// Until the rewarded-video popup is laid out with its buttons, the restart button slides an empty one.
void BuildVideoOfferStandIn(MainSceneParts& parts) {
  platform::GameObject& popup = kit::Place(*parts.canvas, "GonggongTanchuang_isLook", {-1120, 0}, {820, 520});
  parts.jiesuanLoss->GonggongTanchuang_isLook =
      popup.AddComponent<GonggongTanchuang_isLook>().handle<GonggongTanchuang_isLook>();
}

}  // namespace

// The popups, over everything.
void BuildPopups(MainSceneParts& parts) {
  BuildQuitConfirmation(parts);
  BuildVideoOfferStandIn(parts);
}

}  // namespace scene
