#pragma once

#include "platform/core/World.h"

namespace scene {

// The card template: every card object on the table is made from it (face, back, info box, chip,
// level and price labels, and the buy, upgrade and sell buttons wired to the card).
platform::Prefab CardTemplate();

}  // namespace scene
