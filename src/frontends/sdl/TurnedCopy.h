#pragma once

#include "frontends/sdl/SdlHandles.h"

namespace sdlfront {

// What a turned copy draws from: an ARGB8888 picture with premultiplied colours (see
// Premultiply), or (without one) a plain rectangle of the destination's size.
struct TurnedSource {
  const SDL_Surface* pixels = nullptr;
  int width = 0, height = 0;  // the part of `pixels` shown, from its top-left corner
};

// Draws `source` into `target` (a 32-bit surface with red, green and blue at bits 16, 8 and 0),
// scaled to `dst`, turned by `angle` degrees clockwise about `pivot` (relative to dst's top-left
// corner), tinted by `colour` (colour and opacity) and blended by its opacity, inside `clip`.
// Samples bilinearly with nothing outside the picture, so its edges come out smooth.
//
// The software renderer turns a copy by making a turned picture in a fresh surface, then copying
// that; for a wobbling card that costs several times this direct pass. False when `target` is not
// of a format it writes (the caller then uses the renderer).
// Multiplies each pixel's colour by its opacity, as BlendTurned reads its source.
void Premultiply(SDL_Surface& argb8888);

bool BlendTurned(const TurnedSource& source, SDL_Color colour, const SDL_FRect& dst, float angle,
                 SDL_FPoint pivot, SDL_Surface& target, const SDL_Rect& clip);

}  // namespace sdlfront
