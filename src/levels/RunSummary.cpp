#include "levels/RunSummary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "flow/EventHandler.h"
#include "flow/MonoSingleton.h"
#include "levels/Jifen.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/GuideAndMenuTexts.h"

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
  bestHand = display.suit ? display.suit->text : std::string();
}

void RunSummary::Show(int32_t total) {
  levelText->text = texts::kSummaryLevel + std::to_string(levels->HurdleIndex) + texts::kSummaryScore +
                    std::to_string(total);
  bestText->text = std::string(texts::kSummaryBest) +
                   (bestPoints > 0 ? bestHand + " " + std::to_string(bestPoints) + texts::kSummaryPoints
                                   : std::string(texts::kSummaryNoPlay));
}

void RunSummary::Describe(nlohmann::json& fields) const {
  fields["bestPoints"] = bestPoints;
  fields["bestHand"] = bestHand;
}
