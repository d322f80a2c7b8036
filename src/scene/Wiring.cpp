#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "levels/Shangdian.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/FirstGameGuide.h"
#include "presentation/TextPupText.h"
#include "scene/MainSceneParts.h"
#include "scene/SettingsPanel.h"

namespace scene {

void WireMainScene(MainSceneParts& parts) {
  // The flow binds its nine tagged references itself on every scene load; these two it does not.
  parts.flow->qipaidui = parts.qipaidui;
  parts.flow->isTuichu = parts.gonggongTanchuang;
  parts.uiPanel->stack = parts.stack;
  parts.menu->helpPanel = parts.helpPanel;
  parts.guide->menu = parts.menuObject->handle();
  // The timed messages, made with their areas, go over everything.
  parts.pokerTable->shoupaiText->gameObject().SetAsLastSibling();
  parts.shangdian->shangdianText->gameObject().SetAsLastSibling();
  parts.uiPanel->originalPanel = parts.settings->gameObject().handle();
  platform::OnClick(*parts.menuSettings, parts.settings, &SettingsPanel::OnClickOpen,
                    "SettingsPanel.OnClickOpen");
}

}  // namespace scene
