/*
 * Builds one game world per benchmark on top of process-wide state, the statics, resource root and
 * data folder, and clears up after it.
 */
#include "GameWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "scene/Scenes.h"

namespace bench {

GameWorld::GameWorld()
    : scratch_(std::filesystem::temp_directory_path() / ("siji_bench_" + std::to_string(getpid()))) {
  platform::Statics::ResetAll();
  platform::Log::SetEchoToStderr(getenv("SIJI_BENCH_LOG") != nullptr);
  // The folder's name varies only by process id, so a second GameWorld alive in the same process
  // would empty the first one's folder.
  std::filesystem::remove_all(scratch_);
  std::filesystem::create_directories(scratch_);
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  platform::Files::SetDataFolderOverride(scratch_);
  world_ = std::make_unique<platform::World>();
  scene::RegisterScenes(*world_);
  world_->LoadSceneNow(scene::kMainScene);
}

GameWorld::~GameWorld() {
  // The world goes first, while the statics and its data folder still exist.
  world_.reset();
  platform::Statics::ResetAll();
  std::filesystem::remove_all(scratch_);
}

void GameWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(kFrameTime);
}

}  // namespace bench
