/*
 * Works out whether the game is idle from the tween, the flow and the scoring table, and keeps one
 * answer while AtRestHeld objects live.
 */
#include "presentation/AtRest.h"

#include "flow/FlowManager.h"
#include "play/SettleTable.h"
#include "presentation/Tools.h"

namespace {

// The held answer: 0 none yet, 1 no, 2 yes. Only meaningful while an AtRestHeld lives.
int g_holds = 0;
int g_held = 0;

bool WorkOut() {
  const auto& tools = Tools::Instance();
  if (tools && tools->IsMoving()) return false;
  const auto& flow = FlowManager::Instance();
  if (!flow) return true;
  const SettleTable* table = flow->settleTable.get();
  return !flow->StepDue() && (!table || table->pokers.empty());
}

}  // namespace

bool AtRest() {
  if (g_holds == 0) return WorkOut();
  // The first call under a hold finds 0 and stores 1 or 2; later calls return that without looking
  // again.
  if (g_held == 0) g_held = WorkOut() ? 2 : 1;
  return g_held == 2;
}

AtRestHeld::AtRestHeld() {
  // Only the outermost hold clears the answer, so a nested one keeps what was already worked out.
  if (g_holds++ == 0) g_held = 0;
}

AtRestHeld::~AtRestHeld() {
  --g_holds;
}
