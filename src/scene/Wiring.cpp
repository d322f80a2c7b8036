#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "play/UIPanel.h"
#include "scene/MainSceneParts.h"

namespace scene {

void WireMainScene(MainSceneParts& parts) {
  // The flow binds its nine tagged references itself on every scene load; these two it does not.
  parts.flow->qipaidui = parts.qipaidui;
  parts.flow->isTuichu = parts.gonggongTanchuang;
  parts.uiPanel->stack = parts.stack;
  parts.menu->helpPanel = parts.helpPanel;
}

}  // namespace scene
