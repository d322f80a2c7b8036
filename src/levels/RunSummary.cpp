#include "levels/RunSummary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "flow/EventHandler.h"
#include "flow/MonoSingleton.h"
#include "levels/Jifen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/TextFit.h"
#include "presentation/Texts.h"

void RunSummary::OnEnable() {
  EventHandler::GetPointEvent.Subscribe<&RunSummary::OnGetPointEvent>(*this);
}

void RunSummary::OnDisable() {
  EventHandler::GetPointEvent.Unsubscribe<&RunSummary::OnGetPointEvent>(*this);
}

void RunSummary::OnGetPointEvent(int32_t /*total*/) {
  const UIPanel& display = *LiveSingleton(scoring);
  // The display's own product: its total was just raised by exactly this.
  const int64_t points = static_cast<int64_t>(display.mult_value) * display.chips_value;
  if (points <= bestPoints) return;
  bestPoints = static_cast<int32_t>(std::min<int64_t>(points, INT32_MAX));
  // Kept in Chinese, the table's key, whatever the language was then: the summary is shown in the
  // language of its own moment.
  const std::string shown = display.suit ? display.suit->text : std::string();
  bestHand = Texts::Retranslate(shown, Texts::Current(), Language::Chinese).value_or(shown);
}

void RunSummary::Show(int32_t total) {
  levelText->text =
      Texts::Tr("到达第 " + std::to_string(levels->HurdleIndex) + " 关 · 积分 " + std::to_string(total));
  bestText->text =
      Texts::Tr(bestPoints > 0 ? "最佳一手：" + bestHand + " " + std::to_string(bestPoints) + " 分"
                               : std::string("最佳一手：无"));
  FitBest();
}

void RunSummary::FitBest() {
  if (bestText)
    bestText->fontSize = FittingFontSize(bestText->text, bestText->rect().sizeDelta.x, bestFontSize);
}

void RunSummary::Describe(nlohmann::json& fields) const {
  fields["bestPoints"] = bestPoints;
  fields["bestHand"] = bestHand;
}
