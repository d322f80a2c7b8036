#pragma once

#if defined(SIJI_HAVE_SDL) || defined(SIJI_HAVE_KEYMAP)
#include "frontends/sdl/KeyMap.h"

namespace app {

// The game's keyboard controls (docs/CONTROLS.md): each key presses the button the player
// would, by its handler name, or taps a hand card.
sdlfront::KeyMap GameKeys();

}  // namespace app
#endif
