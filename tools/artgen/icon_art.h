#pragma once

#include "canvas.h"

namespace artgen {

// The game's icon, `size` pixels square: the card back's emblem, four season petals in a gold
// ring, on a rounded dark-red tile. Drawn at each size rather than scaled, so small icons stay sharp.
Canvas Icon(int size);

}  // namespace artgen
