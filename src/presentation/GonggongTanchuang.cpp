/*
 * Slides the quit confirmation in and out and passes a confirm on to the loss panel. dHeight is
 * positive while the popup waits and negative once it is in, which CanAnswer reads.
 */
#include "presentation/GonggongTanchuang.h"

#include <nlohmann/json.hpp>

#include "levels/JiesuanLoss.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/SlidingPanel.h"

void GonggongTanchuang::Awake() {
  ggtf = rect().handle<platform::RectTransform>();
  dHeight = 1120;
}

void GonggongTanchuang::MovePanel() {
  SlidePanel(ggtf, SlideDirection::Right, dHeight);
}

bool GonggongTanchuang::CanAnswer() const {
  return dHeight < 0 && AtRest();
}

// While the loss panel refuses, only the click is heard and the popup stays in.
void GonggongTanchuang::OnClickQueding() {
  // Called, not clicked: the loss panel's rule for its button still holds here.
  if (JiesuanLoss->CanUse()) JiesuanLoss->OnClickTuichu();
  PlayButtonClick();
}

void GonggongTanchuang::OnClickQuxiao() {
  MovePanel();
  PlayButtonClick();
}

void GonggongTanchuang::Describe(nlohmann::json& fields) const {
  fields["dHeight"] = dHeight;
}
