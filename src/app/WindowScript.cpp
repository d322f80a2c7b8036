#include "app/WindowScript.h"

#ifdef SIJI_HAVE_SDL
#include <istream>
#include <ostream>
#include <string>

#include "app/GameAutomation.h"
#include "frontends/headless/HeadlessRunner.h"

namespace app {

int RunWindowScript(platform::World& world, sdlfront::SdlFrontEnd& window, float frameTime, std::istream& in,
                    std::ostream& out) {
  headless::HeadlessRunner runner(world, frameTime);
  AddGameAutomation(runner);
  runner.AddCommand("screenshot", [&window](const nlohmann::json& request) -> nlohmann::json {
    if (!request.contains("file") || !request["file"].is_string())
      throw headless::CommandError("screenshot needs a file");
    const std::string file = request["file"].get<std::string>();
    if (!window.SaveScreenshot(file)) throw headless::CommandError("could not write " + file);
    return {{"file", file}};
  });
  window.Draw();
  window.Present();
  std::string line;
  while (!runner.finished() && !window.closed() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << runner.HandleLine(line) << '\n' << std::flush;
    window.PumpEvents();
    window.Draw();
    window.Present();
  }
  return world.exitCode();
}

}  // namespace app
#endif
