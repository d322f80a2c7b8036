/*
 * Feeds one input, line by line, to a freshly loaded Main scene through the headless runner and
 * returns the first reply that breaks the expected shape, or an empty string. The statics are
 * reset and the data folder emptied before the world is built, and the statics are reset again
 * after the world is gone. Frames are rationed across the whole input, so many step commands share
 * one budget.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameAutomation.h"
#include "cards/TableText.h"
#include "frontends/headless/HeadlessRunner.h"
#include "harness/Harness.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "scene/Scenes.h"

#ifndef SIJI_ASSETS_DIR
#error "SIJI_ASSETS_DIR names the game's assets folder"
#endif

namespace fuzzing {
namespace {

// One data folder for the process, emptied before every input so that no input sees the
// leaderboard another one left.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    // The process id keeps fuzzers running side by side out of each other's folder.
    auto f = std::filesystem::temp_directory_path() / ("siji_fuzz_data_" + std::to_string(getpid()));
    std::atexit([] { std::filesystem::remove_all(DataFolder()); });
    return f;
  }();
  return folder;
}

std::string CheckReply(const std::string& line) {
  // Text that is not JSON parses to a discarded value instead of throwing, and the object check
  // below reports it.
  const auto reply = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!reply.is_object()) return "a reply is not a JSON object: " + line;
  if (!reply.contains("ok") || !reply["ok"].is_boolean()) return "a reply has no ok: " + line;
  // Refusing a command breaks no promise as long as the reply carries an error string.
  if (!reply["ok"].get<bool>() && !(reply.contains("error") && reply["error"].is_string()))
    return "an error reply does not say why: " + line;
  return {};
}

}  // namespace

std::string Automation(std::string_view bytes) {
  platform::Statics::ResetAll();
  platform::Log::SetEchoToStderr(false);
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  std::filesystem::remove_all(DataFolder());
  platform::Files::SetDataFolderOverride(DataFolder());

  std::string broken;
  {
    platform::World world;
    scene::RegisterScenes(world);
    headless::HeadlessRunner runner(world, 1.0f / 60);
    app::AddGameAutomation(runner, 1);  // the seed the statics reset gives
    world.LoadSceneNow(scene::kMainScene);
    // The same line rules as HeadlessRunner::Run, with the steps held to the input's budget.
    for (auto line : table_text::Split(bytes, '\n')) {
      if (runner.finished()) break;
      if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
      // The inner minimum stops the unsigned subtraction from wrapping once the world is past the
      // budget. At frame 2900, 100 frames are left and the limit becomes 100 instead of 600; at
      // 3000 or later it is 0.
      const auto left = static_cast<int>(kAutomationFrameBudget -
                                         std::min<uint64_t>(world.frame(), kAutomationFrameBudget));
      runner.SetStepLimit(std::min(kAutomationStepLimit, left));
      broken = CheckReply(runner.HandleLine(line));
      if (!broken.empty()) break;
    }
  }
  platform::Statics::ResetAll();
  return broken;
}

}  // namespace fuzzing
