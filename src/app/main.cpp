#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameAutomation.h"
#include "app/GameSeed.h"
#include "app/Options.h"
#include "frontends/headless/HeadlessRunner.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/util/Executable.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "presentation/LanguageSwitch.h"
#include "presentation/Texts.h"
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
#ifndef SIJI_ASSETS_FROM_EXE
#define SIJI_ASSETS_FROM_EXE "../share/games/siji/assets"
#endif

namespace {

// The assets named on the command line, else an installed copy where the install puts it from
// the executable (so a prefix anywhere works), else the source tree's, for the build tree.
std::filesystem::path AssetsFolder(const app::Options& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  if (const auto folder = platform::ExecutableFolder()) {
    const std::filesystem::path installed = *folder / SIJI_ASSETS_FROM_EXE;
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
  }
  return SIJI_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIJI_HAVE_SDL
  sdlfront::SdlFrontEnd::PrepareProcess();  // before any thread starts
#endif
  std::string error;
  const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "siji: " << error << "\nRun siji --help to see every option.\n";
    return 2;
  }
  if (options->help) {
    std::cout << app::Usage();
    return 0;
  }
  if (options->version) {
    std::cout << app::VersionLine() << '\n';
    return 0;
  }
  const std::filesystem::path assets = AssetsFolder(*options);
  platform::Resources::SetRoot(assets);
  if (options->simulate) {
    // Whole games with the bot, as fast as they run; their scores go to a folder of their own.
    sim::SimulationOptions run;
    run.games = *options->simulate;
    run.seed = options->seed.value_or(1);
    if (options->frameTimeGiven) run.frameTime = options->frameTime;
    std::cout << sim::FormatReport(sim::Simulate(run)) << std::flush;
    return 0;
  }
  if (options->dataDir) platform::Files::SetDataFolderOverride(*options->dataDir);
  // Every start deals a new game unless a seed is given; the seed is logged so any game can be
  // played again with --seed.
  const uint64_t seed = app::ChooseSeed(options->seed);
  platform::Random::Shared().Seed(seed);
  // Before the scene is built, whose texts are made in it; after the headless log is attached, so
  // a damaged settings file is in its "state" too.
  const auto chooseLanguage = [&options] {
    Texts::Set(options->language ? *Texts::Parse(*options->language)
                                 : LanguageSwitch::AtStart(LanguageSwitch::SettingsPath()));
  };

  platform::World world;
  scene::RegisterScenes(world);

  if (options->headless) {
    // Standard output carries the protocol; the log goes to standard error and to "state".
    headless::HeadlessRunner runner(world, options->frameTime);
    app::AddGameAutomation(runner, seed);
    app::LogSeed(seed);  // once the runner listens, so the first "state" has it too
    chooseLanguage();
    world.LoadSceneNow(scene::kMainScene);
    return runner.Run(std::cin, std::cout);
  }
#ifdef SIJI_HAVE_SDL
  chooseLanguage();
  sdlfront::FrontEndConfig config;
  config.title = Texts::Tr("四季牌");
  config.keys = app::GameKeys();
  config.icon = assets / "icons/hicolor/64x64/apps/siji.png";
  // Pictures and measurements want the same window everywhere; a player's window fits the screen
  // and comes back where it was left.
  if (!options->screenshot && !options->script && !options->exitAfterFirstFrame)
    config.windowSettings = platform::Files::DataFolder() / "settings.json";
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
  app::LogSeed(seed);
  config.scene = scene::kMainScene;  // loaded while the window opens
  auto window = sdlfront::SdlFrontEnd::Open(world, std::move(config), error);
  if (!window) {
    platform::Log::Error(error);
    return 1;
  }
  if (options->script)
    return app::RunWindowScript(world, *window, options->frameTime, seed,
                                scriptFile.is_open() ? scriptFile : std::cin, std::cout);
  return window->Run();
#else
  std::cerr << "this build has no window front end; run with --headless\n";
  return 1;
#endif
}
