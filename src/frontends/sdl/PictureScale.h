#pragma once

#include "frontends/sdl/SdlHandles.h"

namespace sdlfront {

// `source` made smaller, to width x height (each at most the source's), as ARGB8888: every
// output pixel the average of the block of source pixels it covers, weighted by their opacity so
// that transparent pixels lend no colour. Reads paletted (8-bit) and ARGB8888 surfaces directly,
// so a large paletted picture needs no full-size copy in between; other formats are converted
// first. Nothing when the surface cannot be read or would shrink more than 256
// times along an axis.
SurfacePtr AreaDownscale(SDL_Surface& source, int width, int height);

}  // namespace sdlfront
