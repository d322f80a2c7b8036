#include "levels/Shangdian.h"
#include "levels/Tixian.h"
#include "levels/UIPayout.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {
using look::kCream;
using look::kGold;

// The cash-out panel, shown over the hand; it waits 700 lower, off the bottom edge. The shop's
// "提现" control, beside the shop's title, opens it.
void BuildPayout(MainSceneParts& parts) {
  platform::GameObject& panel = look::SolidPanel(*parts.canvas, "UIPayout", {0, -1240}, {900, 520});
  auto& payout = panel.AddComponent<UIPayout>();
  const auto payoutHandle = payout.handle<UIPayout>();

  platform::GameObject& title = kit::Place(panel, "Title", {0, 180}, {800, 100});
  kit::AddText(title, "剩余出牌次数换金钱", 56, kGold);

  platform::GameObject& times = kit::Place(panel, "TimesPanel", {0, -30}, {860, 300});
  payout.timesPanel = times.handle();
  platform::GameObject& dollars = kit::Place(times, "Money", {0, 80}, {800, 110});
  payout.money = kit::AddText(dollars, "", 90, kGold).handle<platform::Text>();
  platform::Button& cashout = kit::AddButton(times, "Cashout", {0, -70}, {460, 140}, "提现:$0");
  platform::OnClick(cashout, payoutHandle, &UIPayout::OnClickCashout, "UIPayout.OnClickCashout");
  payout.payMoney = cashout.gameObject().FindChild("Text")->GetHandle<platform::Text>();

  // In the shop, so it is there only while shopping.
  platform::Button& open =
      kit::AddButton(parts.shangdian->gameObject(), "Tixian", {405, 175}, {190, 72}, "提现", "ui/button_alt");
  auto& control = open.gameObject().AddComponent<Tixian>();
  control.payout = payoutHandle;
  control.jifen = parts.jifen;
  control.button = open.handle<platform::Button>();
  control.cashoutButton = cashout.handle<platform::Button>();
  platform::OnClick(open, control.handle<Tixian>(), &Tixian::OnClickTixian, "Tixian.OnClickTixian");

  platform::GameObject& hint = kit::Place(panel, "Hint", {0, -230}, {800, 50});
  kit::AddText(hint, "每关可提现一次", 36, kCream);
}

}  // namespace scene
