#include "levels/UIPayout.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "flow/FlowManager.h"
#include "levels/Shangdian.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/SlidingPanel.h"
#include "presentation/Texts.h"
#include "presentation/Tools.h"

namespace {
constexpr int kPayoutSteps = 15;
}

void UIPayout::Awake() {
  rtf = rect().handle<platform::RectTransform>();
  rest_ = rtf->anchoredPosition;
  if (shade) shade->SetActive(false);
  money->text.clear();
  height = 700;
  timesPanel->SetActive(false);
}

void UIPayout::SwitchSettle() {
  // What follows hangs on the tween's shared completion: this slide must be the next to finish.
  if (height > 0) {
    // At once: the shade must be up before the next tap, not on the next frame.
    if (shade) shade->SetActive(true);
    Tools::Instance()->afterMove.Subscribe<&UIPayout::ShowLeftTimes>(*this);
  } else {
    UIPanel::Instance()->pokerTable->ClearDiscard();
    Tools::Instance()->afterMove.Subscribe<&UIPayout::ToShopState>(*this);
  }
  SlidePanel(rtf, SlideDirection::Up, height, kPayoutSteps);
}

void UIPayout::Update(float /*deltaTime*/) {
  // Judged by where the panel is, not by the tween's shared completion, which another movement may
  // have taken: the shade goes only once the panel is down again.
  constexpr float kAtRest = 0.5f;
  const platform::Vec2 off = rtf->anchoredPosition - rest_;
  if (shade) shade->SetActive(std::abs(off.x) > kAtRest || std::abs(off.y) > kAtRest);
}

void UIPayout::ShowLeftTimes() {
  const auto display = UIPanel::Instance();
  money_value += display->play_value;
  money->text.clear();
  for (int32_t i = 0; i < display->play_value; ++i) money->text += "$";
  payMoney->text = Texts::Tr("提现:$" + std::to_string(money_value));
  timesPanel->SetActive(true);
}

bool UIPayout::CanCashOut() const {
  const Shangdian* shop = UIPanel::Instance()->shangdian.get();
  return IsUp() && AtRest() && shop && shop->isShopOpen;
}

void UIPayout::OnClickCashout() {
  const auto display = UIPanel::Instance();
  display->ChangeMoney(money_value);
  display->Clear();
  SwitchSettle();
}

void UIPayout::ToShopState() {
  FlowManager::Instance()->SwitchState(State::Shop);
}

void UIPayout::Describe(nlohmann::json& fields) const {
  fields["money_value"] = money_value;
  fields["height"] = height;
}
