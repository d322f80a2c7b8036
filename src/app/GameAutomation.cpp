#include "app/GameAutomation.h"

#include <string>

#include "app/JudgeCommand.h"
#include "flow/FlowManager.h"
#include "frontends/headless/HeadlessRunner.h"

namespace app {

void AddGameAutomation(headless::HeadlessRunner& runner, uint64_t seed) {
  runner.AddStateField("seed", [seed]() -> nlohmann::json { return seed; });
  // The flow state's code name; null while no flow machine exists.
  runner.AddStateField("flow", []() -> nlohmann::json {
    const auto flow = FlowManager::Instance();
    if (!flow) return nullptr;
    return std::string(StateName(flow->state));
  });
  AddJudgeCommand(runner);
}

}  // namespace app
