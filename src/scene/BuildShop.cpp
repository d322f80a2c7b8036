#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "scene/MainSceneParts.h"
#include "scene/OfferPanel.h"
#include "scene/PlayLayout.h"
#include "scene/PlayPopup.h"
#include "scene/SceneKit.h"

namespace scene {

using namespace play_layout;

// The shop (tag "Shangdian"), open when the scene loads, over the played row. Its offer is centred
// on the canvas; dealt cards become its children after the backdrop, the title and the buttons.
// In its own units: the title row at the top, the cards in the middle with their buy buttons
// under them, and the refresh and end buttons at the bottom.
void BuildShop(MainSceneParts& parts) {
  constexpr platform::Vec2 kSize{1060 / kOfferScale, 585};
  platform::GameObject& object = OfferPanel(*parts.canvas, "Shangdian", FromCentre(kShopCentre), kSize);
  object.SetTag("Shangdian");
  auto& shop = object.AddComponent<Shangdian>();
  parts.shangdian = shop.handle<Shangdian>();
  const platform::Vec2 middle = OfferAnchor(object);

  platform::GameObject& back = kit::Place(object, "Backdrop", {0, -52.5f}, kSize, middle);
  kit::AddImage(back, "ui/panel", {1, 1, 1, 0.95f}).raycastTarget = false;
  kit::AddText(kit::Place(object, "Title", {-370, 200}, {150, 60}, middle), "商店", 42, kCream);

  platform::Button& refresh =
      kit::AddButton(object, "Shuangxin", {-215, -282}, {380, 92}, "刷新 $1", "ui/button_alt");
  refresh.rect().anchor = middle;
  platform::OnClick(refresh, parts.shangdian, &Shangdian::OnClickShuangxin, "Shangdian.OnClickShuangxin");
  refresh.usableWhen = AtRest;
  platform::Button& endBuy = kit::AddButton(object, "EndBuy", {215, -282}, {380, 92}, "结束购买");
  endBuy.rect().anchor = middle;
  platform::OnClick(endBuy, parts.shangdian, &Shangdian::OnClickEndBuy, "Shangdian.OnClickEndBuy");
  platform::UsableWhen<&Shangdian::CanEndBuying>(endBuy, parts.shangdian);

  shop.shangdianText = BuildPopup(*parts.canvas, "ShangdianPopup", {540, 720});
  shop.rtf = object.rect().handle<platform::RectTransform>();
  shop.stack = parts.stack;
  shop.qipaidui = parts.qipaidui;
  shop.pokerTable = parts.pokerTable;
  parts.uiPanel->shangdian = parts.shangdian;
}

}  // namespace scene
