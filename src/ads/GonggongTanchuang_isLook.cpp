/*
 * Slides the popup with one MovePanel for both directions. The offset starts at 1120, so CanAnswer
 * stays false until it has turned negative and the game is at rest. Confirming asks for the video
 * before the popup moves.
 */
#include "ads/GonggongTanchuang_isLook.h"

#include <nlohmann/json.hpp>

#include "ads/PlayAds.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/SlidingPanel.h"

void GonggongTanchuang_isLook::Awake() {
  ggtf = rect().handle<platform::RectTransform>();
  dHeight = 1120;
}

bool GonggongTanchuang_isLook::CanAnswer() const {
  return dHeight < 0 && AtRest();
}

void GonggongTanchuang_isLook::OnClickQueding() {
  ads->playVideo();
  MovePanel();
  PlayButtonClick();
}

void GonggongTanchuang_isLook::OnClickQuxiao() {
  MovePanel();
  PlayButtonClick();
}

void GonggongTanchuang_isLook::MovePanel() {
  SlidePanel(ggtf, SlideDirection::Right, dHeight);
}

void GonggongTanchuang_isLook::Describe(nlohmann::json& fields) const {
  fields["dHeight"] = dHeight;
}
