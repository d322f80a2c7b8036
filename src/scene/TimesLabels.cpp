/*
 * Copies the panel's two counts into their labels, rewriting a label only when its count changes.
 */
#include "scene/TimesLabels.h"

#include <string>

#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/Texts.h"

void TimesLabels::Update(float /*deltaTime*/) {
  const auto& panel = UIPanel::Instance();
  if (!panel) return;
  // The shown count starts at -1, so a first count of 0 is still written.
  if (plays && panel->play_value != shownPlays_) {
    shownPlays_ = panel->play_value;
    plays->text = Texts::Tr("出牌次数 " + std::to_string(shownPlays_));
  }
  if (discards && panel->discard_value != shownDiscards_) {
    shownDiscards_ = panel->discard_value;
    discards->text = Texts::Tr("弃牌次数 " + std::to_string(shownDiscards_));
  }
}
