/*
 * Moves the help panel by one signed distance: MovePanel slides it by dHeight, and CanClose reads
 * from the sign whether the last slide brought it in.
 */
#include "presentation/HelpPanel.h"

#include <nlohmann/json.hpp>

#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/SlidingPanel.h"

void HelpPanel::Awake() {
  rtf = rect().handle<platform::RectTransform>();
  dHeight = 1070;
}

void HelpPanel::MovePanel() {
  SlidePanel(rtf, SlideDirection::Left, dHeight);
}

bool HelpPanel::CanClose() const {
  return dHeight < 0 && AtRest();
}

void HelpPanel::OnClickClose() {
  MovePanel();
  PlayButtonClick();
}

void HelpPanel::Describe(nlohmann::json& fields) const {
  fields["dHeight"] = dHeight;
}
