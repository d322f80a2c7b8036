#pragma once

#include "canvas.h"

namespace artgen {

// The home-screen icon of the browser build, `size` pixels square: the card back standing on the
// table's felt, with room around it for the rounded or circular masks phones cut icons with.
Canvas AppIcon(const Canvas& cardBack, const Canvas& table, int size);

}  // namespace artgen
