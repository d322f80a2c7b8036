/*
 * Shows one score as text and can slide its own rectangle, which Awake must fetch before MovePanel
 * uses it.
 */
#include "records/ScoreRecord.h"

#include <nlohmann/json.hpp>
#include <string>

#include "presentation/SlidingPanel.h"

void ScoreRecord::Awake() {
  rtf = rect().handle<platform::RectTransform>();
  dHeight = 1020;
}

void ScoreRecord::SetScoreText(int32_t point) {
  scoreText->text = std::to_string(point);
}

void ScoreRecord::MovePanel() {
  SlidePanel(rtf, SlideDirection::Left, dHeight);
}

void ScoreRecord::Describe(nlohmann::json& fields) const {
  // Tested so that a row without its text can still be described.
  fields["score"] = scoreText ? scoreText->text : "";
  fields["dHeight"] = dHeight;
}
