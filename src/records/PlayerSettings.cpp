#include "records/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/util/Files.h"
#include "platform/util/SettingsFile.h"
#include "platform/util/Statics.h"

namespace {

// Once finished, the guide stays away for the rest of the run even if the file could not keep it.
bool guideFinishedThisRun = false;
const platform::StaticReset kReset([] { guideFinishedThisRun = false; });

}  // namespace

std::filesystem::path PlayerSettings::Path() {
  return platform::Files::DataFolder() / "settings.json";
}

PlayerSettings::Sound PlayerSettings::ReadSound() {
  const nlohmann::json stored = platform::SettingsFile::Read(Path());
  Sound sound;
  if (const auto v = stored.find("volume"); v != stored.end() && v->is_number()) {
    const double level = v->get<double>();
    if (std::isfinite(level)) sound.volume = static_cast<float>(std::clamp(level, 0.0, 1.0));
  }
  if (const auto m = stored.find("muted"); m != stored.end() && m->is_boolean()) sound.muted = m->get<bool>();
  return sound;
}

bool PlayerSettings::SaveSound(const Sound& sound) {
  // Rounded so that the file reads 0.7, not 0.699999988 (the float as a double).
  const double volume = std::round(static_cast<double>(sound.volume) * 1000) / 1000;
  return platform::SettingsFile::Update(Path(), {{"volume", volume}, {"muted", sound.muted}});
}

bool PlayerSettings::GuideFinished() {
  if (guideFinishedThisRun) return true;
  const nlohmann::json stored = platform::SettingsFile::Read(Path());
  const auto g = stored.find("guide");
  return g != stored.end() && g->is_string() && (*g == "done" || *g == "skipped");
}

bool PlayerSettings::FinishGuide(std::string_view how) {
  guideFinishedThisRun = true;
  return platform::SettingsFile::Update(Path(), {{"guide", std::string(how)}});
}
