#pragma once

#include "canvas.h"

namespace artgen {

// The colours of one season's cards: suit 0 spring, 1 summer, 2 autumn, 3 winter.
struct SeasonPalette {
  Rgba main;    // border, season character, motif
  Rgba dark;    // rank number and animal name
  Rgba light;   // medallion behind the animal
  Rgba paper;   // bottom of the face's paper gradient
  Rgba accent;  // second motif colour
};

inline constexpr int kSeasonCount = 4;

const SeasonPalette& PaletteFor(int season);

}  // namespace artgen
