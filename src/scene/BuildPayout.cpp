#include "levels/Shangdian.h"
#include "levels/Tixian.h"
#include "levels/UIPayout.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "scene/MainSceneParts.h"
#include "scene/OfferPanel.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {
using look::kCream;
using look::kGold;

// The cash-out panel, shown over the hand; it waits 700 lower, off the bottom edge. The shop's
// "提现" control, at the other end of the shop's title row, opens it. Like the other panels it shades
// the canvas under it while it is up, so that nothing under it can be pressed.
void BuildPayout(MainSceneParts& parts) {
  constexpr float kShownY = 420;  // canvas y
  const platform::Vec2 shown{0, kShownY - platform::Canvas::kHeight / 2};
  platform::GameObject& panel =
      look::SolidPanel(*parts.canvas, "UIPayout", {shown.x, shown.y - 700}, {900, 500});
  platform::GameObject& shade = look::AddShade(panel, shown);
  auto& payout = panel.AddComponent<UIPayout>();
  payout.shade = shade.handle();
  const auto payoutHandle = payout.handle<UIPayout>();
  parts.shangdian->payout = payoutHandle;

  platform::GameObject& title = kit::Place(panel, "Title", {0, 175}, {800, 90});
  kit::AddText(title, "剩余出牌次数换金钱", 56, kGold);

  platform::GameObject& times = kit::Place(panel, "TimesPanel", {0, -30}, {860, 300});
  payout.timesPanel = times.handle();
  platform::GameObject& dollars = kit::Place(times, "Money", {0, 80}, {800, 110});
  payout.money = kit::AddText(dollars, "", 90, kGold).handle<platform::Text>();
  platform::Button& cashout = kit::AddButton(times, "Cashout", {0, -70}, {460, 140}, "提现:$0");
  platform::OnClick(cashout, payoutHandle, &UIPayout::OnClickCashout, "UIPayout.OnClickCashout");
  platform::UsableWhen<&UIPayout::CanCashOut>(cashout, payoutHandle);
  payout.payMoney = cashout.gameObject().FindChild("Text")->GetHandle<platform::Text>();

  // In the shop, so it is there only while shopping.
  platform::GameObject& shop = parts.shangdian->gameObject();
  platform::Button& open = kit::AddButton(shop, "Tixian", {335, 200}, {190, 68}, "提现", "ui/button_alt");
  open.rect().anchor = OfferAnchor(shop);
  auto& control = open.gameObject().AddComponent<Tixian>();
  control.payout = payoutHandle;
  control.jifen = parts.jifen;
  control.button = open.handle<platform::Button>();
  platform::OnClick(open, control.handle<Tixian>(), &Tixian::OnClickTixian, "Tixian.OnClickTixian");
  platform::UsableWhen<&Tixian::Usable>(open, control.handle<Tixian>());
  open.DimWhenUnusable({0.45f, 0.45f, 0.45f, 1});

  platform::GameObject& hint = kit::Place(panel, "Hint", {0, -212}, {800, 50});
  kit::AddText(hint, "每关可提现一次", 36, kCream);
}

}  // namespace scene
