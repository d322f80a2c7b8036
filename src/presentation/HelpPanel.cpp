#include "presentation/HelpPanel.h"

#include <nlohmann/json.hpp>

#include "presentation/ButtonSound.h"
#include "presentation/SlidingPanel.h"

void HelpPanel::Awake() {
  rtf = rect().handle<platform::RectTransform>();
  dHeight = 1070;
}

void HelpPanel::MovePanel() {
  SlidePanel(rtf, SlideDirection::Left, dHeight);
}

void HelpPanel::OnClickClose() {
  MovePanel();
  PlayButtonClick();
}

void HelpPanel::Describe(nlohmann::json& fields) const {
  fields["dHeight"] = dHeight;
}
