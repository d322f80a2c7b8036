#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class Text;
}
class UIPanel;
class Jifen;

// The lost game's summary of the run on the lost-game panel: the level reached with its total, and
// the best hand played. It watches every scored play of the scene's game (a new game loads the
// scene again, so one scene is one run).
class RunSummary : public platform::Component {
 public:
  platform::Handle<UIPanel> scoring;  // the play's hand type and its chips times multiplier
  platform::Handle<Jifen> levels;     // the level reached
  platform::Handle<platform::Text> levelText;
  platform::Handle<platform::Text> bestText;
  int32_t bestPoints = 0;  // the most one play has scored; 0 before any
  std::string bestHand;    // that play's hand type, by its Chinese name
  int bestFontSize = 38;   // the best hand's line at its largest, made smaller for a long name

  // A play was scored: the display still holds its hand type, chips and multiplier.
  void OnGetPointEvent(int32_t total);
  // Writes both lines for a game lost with `total` in its last level.
  void Show(int32_t total);
  // Sizes the best hand's line so that it stays on one line (after a change of language too): an
  // English hand-type name keeps its Chinese one beside it.
  void FitBest();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
