#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "platform/core/World.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {

// The draw pile (tag "Paidui") and the discard pile.
void BuildPiles(MainSceneParts& parts) {
  platform::GameObject& paidui = kit::Place(*parts.canvas, "Paidui", {430, -260}, {150, 210});
  paidui.SetTag("Paidui");
  parts.stack = paidui.AddComponent<Stack>().handle<Stack>();

  platform::GameObject& qipaidui = kit::Place(*parts.canvas, "Qipaidui", {-430, -260}, {150, 210});
  parts.qipaidui = qipaidui.AddComponent<Qipaidui>().handle<Qipaidui>();
}

}  // namespace scene
