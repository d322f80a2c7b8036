/*
 * Drives a real window by automation commands. Each one read from `in` goes to a HeadlessRunner,
 * its reply is written as one line, and the window is then pumped, drawn and presented. The result
 * is the world's exit code, unless a run without seconds passes control to the window's own loop.
 */
#include "app/WindowScript.h"

#ifdef SIJI_HAVE_SDL
#include <SDL.h>

#include <istream>
#include <ostream>
#include <string>

#include "app/GameAutomation.h"
#include "frontends/headless/HeadlessRunner.h"

namespace app {

int RunWindowScript(platform::World& world, sdlfront::SdlFrontEnd& window, float frameTime, uint64_t seed,
                    std::istream& in, std::ostream& out) {
  headless::HeadlessRunner runner(world, frameTime);
  AddGameAutomation(runner, seed);
  runner.AddCommand("screenshot", [&window](const nlohmann::json& request) -> nlohmann::json {
    if (!request.contains("file") || !request["file"].is_string())
      throw headless::CommandError("screenshot needs a file");
    const std::string file = request["file"].get<std::string>();
    if (!window.SaveScreenshot(file)) throw headless::CommandError("could not write " + file);
    return {{"file", file}};
  });
  // A key pressed and let go on the window, as the player would press it.
  runner.AddCommand("key", [&window](const nlohmann::json& request) -> nlohmann::json {
    if (!request.contains("key") || !request["key"].is_string())
      throw headless::CommandError("key needs a key");
    const std::string name = request["key"].get<std::string>();
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) throw headless::CommandError("no key named " + name);
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = SDL_GetWindowID(window.window());
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = code;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
      SDL_PushEvent(&e);
    }
    // Pumped here rather than left to the loop below, so that the key acts before its reply is
    // written.
    window.PumpEvents();
    return {{"key", name}};
  });
  // Hands the window to its own frame loop, as a player has it, for some seconds or until it closes.
  bool handOver = false;
  runner.AddCommand("run", [&](const nlohmann::json& request) -> nlohmann::json {
    if (!request.contains("seconds")) {
      // Only noted here, so that the reply still goes out; the loop below then starts the window's
      // own loop.
      handOver = true;
      return nlohmann::json::object();
    }
    if (!request["seconds"].is_number() || !(request["seconds"].get<double>() > 0))
      throw headless::CommandError("run needs seconds above 0, or none");
    // Counts from before the run, so the reply gives only its own frames: 12 presented before and
    // 72 after is reported as 60.
    const uint64_t presented = window.presentedFrames(), stepped = world.frame();
    window.Run(request["seconds"].get<double>());
    return {{"presented", window.presentedFrames() - presented}, {"stepped", world.frame() - stepped}};
  });
  // Shows a first frame before any command is read, as reading may block.
  window.Draw();
  window.Present();
  bool ended = false;
  while (!runner.finished() && !window.closed() && !ended) {
    const auto reply = runner.HandleNext(in, ended);
    // Without a reply nothing is redrawn, and the loop condition checks whether to go on.
    if (!reply) continue;
    out << *reply << '\n' << std::flush;
    if (handOver) return window.Run();
    window.PumpEvents();
    window.Draw();
    window.Present();
  }
  return world.exitCode();
}

}  // namespace app
#endif
