#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "scene/MainSceneParts.h"
#include "scene/PlayLayout.h"
#include "scene/PlayPopup.h"
#include "scene/SceneKit.h"

namespace scene {

using namespace play_layout;

// The shop (tag "Shangdian"), open when the scene loads. Its rectangle's centre is the display
// row's origin; dealt cards become its children after the backdrop and the two buttons.
void BuildShop(MainSceneParts& parts) {
  platform::GameObject& object = kit::Place(*parts.canvas, "Shangdian", FromCentre(kShopCentre), {1060, 560});
  object.SetTag("Shangdian");
  auto& shop = object.AddComponent<Shangdian>();
  parts.shangdian = shop.handle<Shangdian>();

  platform::GameObject& back = kit::Place(object, "Backdrop", {0, -65}, {1060, 560});
  kit::AddImage(back, "ui/panel", {1, 1, 1, 0.95f}).raycastTarget = false;
  kit::AddText(kit::Place(object, "Title", {-440, 175}, {120, 60}), "商店", 36, kCream);

  platform::Button& refresh =
      kit::AddButton(object, "Shuangxin", {-250, -290}, {380, 96}, "刷新 $1", "ui/button_alt");
  platform::OnClick(refresh, parts.shangdian, &Shangdian::OnClickShuangxin, "Shangdian.OnClickShuangxin");
  platform::Button& endBuy = kit::AddButton(object, "EndBuy", {250, -290}, {380, 96}, "结束购买");
  platform::OnClick(endBuy, parts.shangdian, &Shangdian::OnClickEndBuy, "Shangdian.OnClickEndBuy");

  shop.shangdianText = BuildPopup(*parts.canvas, "ShangdianPopup", {540, 1345});
  shop.rtf = object.rect().handle<platform::RectTransform>();
  shop.stack = parts.stack;
  shop.qipaidui = parts.qipaidui;
  shop.pokerTable = parts.pokerTable;
  parts.uiPanel->shangdian = parts.shangdian;
}

}  // namespace scene
