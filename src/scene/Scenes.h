#pragma once

namespace platform {
class World;
}

namespace scene {

// The name of the game's one scene.
inline constexpr const char* kMainScene = "Main";

// Registers every scene of the game with the world.
void RegisterScenes(platform::World& world);

}  // namespace scene
