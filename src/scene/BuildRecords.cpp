#include "platform/core/World.h"
#include "records/GameManager.h"
#include "records/GameManagers.h"
#include "scene/MainSceneParts.h"

namespace scene {

// The leaderboard store sits on a root of its own: it survives scene loads, and only roots can.
// The level-table loader lives with the scene.
void BuildRecords(MainSceneParts& parts) {
  parts.world->CreateObject("GameManager").AddComponent<GameManager>();
  parts.world->CreateObject("GameManagers").AddComponent<GameManagers>();
}

}  // namespace scene
