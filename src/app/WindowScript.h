#pragma once

#ifdef SIJI_HAVE_SDL
#include <cstdint>
#include <iosfwd>

#include "frontends/sdl/SdlFrontEnd.h"
#include "platform/core/World.h"

namespace app {

// Runs automation commands (the headless protocol, one JSON line each) against a world shown in
// the window, redrawing after every command. One more command: {"cmd":"screenshot","file":F}
// writes what the window shows as a PNG; {"cmd":"run","seconds":S} runs the window's own frame
// loop for S seconds and replies with the frames it presented and stepped; {"cmd":"run"} hands the window to
// that loop for good. Returns the exit code.
// `seed` is the game's random seed, for the "state" reply.
int RunWindowScript(platform::World& world, sdlfront::SdlFrontEnd& window, float frameTime, uint64_t seed,
                    std::istream& in, std::ostream& out);

}  // namespace app
#endif
