/*
 * Ties the scene's name to the function that builds it.
 */
#include "scene/Scenes.h"

#include "platform/core/World.h"
#include "scene/MainScene.h"

namespace scene {

void RegisterScenes(platform::World& world) {
  world.RegisterScene(kMainScene, BuildMainScene);
}

}  // namespace scene
