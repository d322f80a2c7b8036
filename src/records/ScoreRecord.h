#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// One row of the leaderboard screen: one stored score.
class ScoreRecord : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // the row's own rectangle, taken when created
  platform::Handle<platform::Text> scoreText;     // set in the scene
  float dHeight = 0;                              // 1020 once created

  // The score's decimal digits, with no prefix, rank or grouping.
  void SetScoreText(int32_t point);
  // Slides the row left by its offset, or back. Nothing in the game calls it.
  void MovePanel();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};
