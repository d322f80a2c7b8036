#pragma once

#include <memory>

#include "game/GameFixture.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "platform/util/Statics.h"
#include "scene/Scenes.h"

// A game test that starts the Main scene as a new process would, over the same data folder each
// time: what one run of the game kept (settings, scores) is what the next one finds.
class MainSceneTest : public GameTest {
 protected:
  void StartMainScene() {
    world.reset();
    platform::Statics::ResetAll();
    platform::Files::SetDataFolderOverride(scratch / "data");
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    Step(2);
  }
};
