#include "flow/FlowManager.h"
#include "platform/core/World.h"
#include "scene/MainSceneParts.h"

namespace scene {

// The flow machine sits on a root of its own: it survives scene loads, and only roots can.
void BuildFlow(MainSceneParts& parts) {
  platform::GameObject& object = parts.world->CreateObject("FlowManager");
  parts.flow = object.AddComponent<FlowManager>().handle<FlowManager>();
}

}  // namespace scene
