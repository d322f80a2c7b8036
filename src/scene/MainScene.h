#pragma once

namespace platform {
class World;
}

namespace scene {

// Builds the Main scene: the table, the menu and every panel, with their references wired.
void BuildMainScene(platform::World& world);

}  // namespace scene
