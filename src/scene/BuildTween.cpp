#include "platform/core/World.h"
#include "presentation/Tools.h"
#include "scene/MainSceneParts.h"

namespace scene {

// The movement tween is a scene singleton that survives scene loads, so it sits on a root.
void BuildTween(MainSceneParts& parts) {
  parts.world->CreateObject("Tools").AddComponent<Tools>();
}

}  // namespace scene
