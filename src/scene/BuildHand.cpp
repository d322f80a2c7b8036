#include "platform/core/World.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {

// The hand area (tag "Shoupaiqu") and the played-cards area (tag "Chupaiqu").
void BuildHand(MainSceneParts& parts) {
  platform::GameObject& hand = kit::Place(*parts.canvas, "Shoupaiqu", {0, -560}, {1000, 260});
  hand.SetTag("Shoupaiqu");
  parts.pokerTable = hand.AddComponent<PokerTable>().handle<PokerTable>();

  platform::GameObject& played = kit::Place(*parts.canvas, "Chupaiqu", {0, -10}, {1000, 260});
  played.SetTag("Chupaiqu");
  parts.settleTable = played.AddComponent<SettleTable>().handle<SettleTable>();
}

}  // namespace scene
