#include "platform/core/World.h"
#include "play/UIPanel.h"
#include "scene/MainSceneParts.h"

namespace scene {

// The scoring display. It is a scene singleton that survives scene loads, so it sits on a root.
void BuildScoring(MainSceneParts& parts) {
  platform::GameObject& object = parts.world->CreateObject("UIPanel");
  parts.uiPanel = object.AddComponent<UIPanel>().handle<UIPanel>();
}

}  // namespace scene
