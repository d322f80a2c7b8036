#pragma once

#include "canvas.h"
#include "shapes.h"

namespace artgen {

// Each season's emblem built from plain shapes: spring a five-petal blossom, summer a rayed sun,
// autumn a pair of leaves, winter a six-armed snowflake. `radius` is the emblem's outer radius.
void DrawSeasonMotif(Canvas& canvas, int season, Vec2 centre, float radius, float opacity = 1.0f);

}  // namespace artgen
