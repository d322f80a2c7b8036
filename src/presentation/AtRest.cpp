#include "presentation/AtRest.h"

#include "flow/FlowManager.h"
#include "presentation/Tools.h"

bool AtRest() {
  const auto tools = Tools::Instance();
  if (tools && tools->IsMoving()) return false;
  const auto flow = FlowManager::Instance();
  return !flow || !flow->StepDue();
}
