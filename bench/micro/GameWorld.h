#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/World.h"

namespace bench {

// The Main scene in a fresh world, as the headless game runs it: real assets, a scratch data
// folder, the log kept off the terminal.
class GameWorld {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  GameWorld();
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  platform::World& world() { return *world_; }
  void Step(int frames = 1);

 private:
  std::filesystem::path scratch_;
  std::unique_ptr<platform::World> world_;
};

}  // namespace bench
