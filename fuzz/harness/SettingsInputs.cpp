/*
 * Plants the input as settings.json in a folder of the process's own, reads the sound settings,
 * then stores one key, checking the file after each. Parsing the input separately decides what to
 * expect: a JSON object must survive reading byte for byte, anything else must be set aside with
 * its text kept. The folder starts empty for each input, which the fixed name of the set-aside
 * copy relies on.
 */
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/Harness.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/SettingsFile.h"
#include "platform/util/Statics.h"
#include "records/PlayerSettings.h"

namespace fuzzing {
namespace {

const std::filesystem::path& SettingsFolder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("siji_fuzz_settings_" + std::to_string(getpid()));
    std::atexit([] { std::filesystem::remove_all(SettingsFolder()); });
    return f;
  }();
  return folder;
}

std::string Check(std::string_view bytes) {
  const auto file = SettingsFolder() / "settings.json";
  const nlohmann::json expected = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  // Valid JSON that is not an object, such as [1], counts as damaged too, as does empty input.
  const bool good = expected.is_object();

  const PlayerSettings::Sound sound = PlayerSettings::ReadSound();
  // NaN needs its own test, since both range comparisons are false for it.
  if (!std::isfinite(sound.volume) || sound.volume < 0 || sound.volume > 1) return "a volume outside 0..1";
  if (good) {
    if (platform::Files::ReadAllText(file) != std::string(bytes)) return "reading a good file changed it";
  } else {
    if (platform::Files::ReadAllText(SettingsFolder() / "settings.json.damaged-1") != std::string(bytes))
      return "a damaged file's text was not kept";
    if (platform::Files::Exists(file)) return "a damaged file was left in place";
  }

  if (!platform::SettingsFile::Update(file, {{"muted", true}})) return "an update failed";
  nlohmann::json after = platform::SettingsFile::Read(file);
  if (!after.is_object() || after.value("muted", false) != true) return "the update's key was not stored";
  // Values are compared here, not bytes, so an update may reformat the file. From {"a":1} the
  // result must be {"a":1,"muted":true}; from a damaged file, just {"muted":true}.
  nlohmann::json kept = good ? expected : nlohmann::json::object();
  kept["muted"] = true;
  if (after != kept) return "an update lost or changed another key";
  return {};
}

}  // namespace

std::string SettingsOnDisk(std::string_view bytes) {
  platform::Statics::ResetAll();
  platform::Log::SetEchoToStderr(false);
  std::filesystem::remove_all(SettingsFolder());
  std::filesystem::create_directories(SettingsFolder());
  platform::Files::SetDataFolderOverride(SettingsFolder());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // Check reads them.
  std::ofstream(SettingsFolder() / "settings.json", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const std::string broken = Check(bytes);
  platform::Statics::ResetAll();
  return broken;
}

}  // namespace fuzzing
