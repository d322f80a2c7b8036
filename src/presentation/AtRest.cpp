/*
 * Asks the tween, the flow and the scoring table in turn; one that does not exist never holds the
 * answer back.
 */
#include "presentation/AtRest.h"

#include "flow/FlowManager.h"
#include "play/SettleTable.h"
#include "presentation/Tools.h"

bool AtRest() {
  const auto& tools = Tools::Instance();
  if (tools && tools->IsMoving()) return false;
  const auto& flow = FlowManager::Instance();
  if (!flow) return true;
  const SettleTable* table = flow->settleTable.get();
  return !flow->StepDue() && (!table || table->pokers.empty());
}
