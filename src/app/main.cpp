#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameAutomation.h"
#include "app/Options.h"
#include "frontends/headless/HeadlessRunner.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "scene/Scenes.h"
#include "sim/Simulation.h"

#ifdef SIJI_HAVE_SDL
#include "app/GameKeys.h"
#include "app/WindowScript.h"
#include "frontends/sdl/SdlFrontEnd.h"
#endif

#ifndef SIJI_ASSETS_DIR
#define SIJI_ASSETS_DIR "assets"
#endif

int main(int argc, char** argv) {
#ifdef SIJI_HAVE_SDL
  sdlfront::SdlFrontEnd::PrepareProcess();  // before any thread starts
#endif
  std::string error;
  const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << error << '\n' << app::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << app::Usage();
    return 0;
  }
  platform::Resources::SetRoot(options->assetsDir.empty() ? SIJI_ASSETS_DIR : options->assetsDir);
  if (options->simulate) {
    // Whole games with the bot, as fast as they run; their scores go to a folder of their own.
    sim::SimulationOptions run;
    run.games = *options->simulate;
    run.seed = options->seedGiven ? options->seed : 1;
    if (options->frameTimeGiven) run.frameTime = options->frameTime;
    std::cout << sim::FormatReport(sim::Simulate(run)) << std::flush;
    return 0;
  }
  if (options->dataDir) platform::Files::SetDataFolderOverride(*options->dataDir);
  if (options->seedGiven) platform::Random::Shared().Seed(options->seed);

  platform::World world;
  scene::RegisterScenes(world);

  if (options->headless) {
    // Standard output carries the protocol; the log goes to standard error and to "state".
    headless::HeadlessRunner runner(world, options->frameTime);
    app::AddGameAutomation(runner);
    world.LoadSceneNow(scene::kMainScene);
    return runner.Run(std::cin, std::cout);
  }
#ifdef SIJI_HAVE_SDL
  sdlfront::FrontEndConfig config;
  config.title = "四季牌";
  config.keys = app::GameKeys();
  if (options->screenshot) {
    config.screenshot = options->screenshot;
    config.screenshotFrames = options->screenshotFrames;
    config.fixedFrameTime = options->frameTime;  // the same picture on every machine
  }
  if (options->exitAfterFirstFrame) {
    config.exitAfterFirstFrame = true;
    config.firstPresented = [] {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first-frame %.6f\n", std::chrono::duration<double>(now).count());
      std::fflush(stdout);
    };
  }
  std::ifstream scriptFile;
  if (options->script && *options->script != "-") {
    scriptFile.open(*options->script);
    if (!scriptFile) {
      std::cerr << "cannot read " << *options->script << '\n';
      return 2;
    }
  }
  config.scene = scene::kMainScene;  // loaded while the window opens
  auto window = sdlfront::SdlFrontEnd::Open(world, std::move(config), error);
  if (!window) {
    platform::Log::Error(error);
    return 1;
  }
  if (options->script)
    return app::RunWindowScript(world, *window, options->frameTime,
                                scriptFile.is_open() ? scriptFile : std::cin, std::cout);
  return window->Run();
#else
  std::cerr << "this build has no window front end; run with --headless\n";
  return 1;
#endif
}
