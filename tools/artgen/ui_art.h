#pragma once

#include "canvas.h"

namespace artgen {

// Dark, slightly see-through panel; plain enough in the middle to stretch to any size.
Canvas Panel();
// The warm main button and the cooler second one, both 240 x 96.
Canvas WarmButton();
Canvas CoolButton();
// The 1080 x 1920 felt the whole game is laid on.
Canvas Table();
// Plain white, tinted by the game for flat rectangles.
Canvas White();

}  // namespace artgen
