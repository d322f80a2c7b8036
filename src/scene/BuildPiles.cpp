#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "platform/core/World.h"
#include "scene/MainSceneParts.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {

// The draw pile (tag "Paidui"), right of the middle of the table, and the discard pile, which keeps
// records only and is not drawn.
void BuildPiles(MainSceneParts& parts) {
  platform::GameObject& paidui = kit::Place(
      *parts.canvas, "Paidui", play_layout::FromCentre(play_layout::kPileCentre), play_layout::kPileSize);
  paidui.SetTag("Paidui");
  parts.stack = paidui.AddComponent<Stack>().handle<Stack>();

  platform::GameObject& qipaidui = kit::Place(*parts.canvas, "Qipaidui", {0, 0}, {0, 0});
  parts.qipaidui = qipaidui.AddComponent<Qipaidui>().handle<Qipaidui>();
}

}  // namespace scene
