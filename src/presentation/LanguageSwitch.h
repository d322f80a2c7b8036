#pragma once

#include <filesystem>

#include "platform/core/Component.h"
#include "presentation/Texts.h"

// The settings panel's language control. The language is kept in settings.json ("language": "zh"
// or "en") in the data folder; until the player picks one, the locale decides at every start.
class LanguageSwitch : public platform::Component {
 public:
  // Switches between Chinese and English: every text on every screen changes at once, and the
  // choice is kept for the next start (a failed write is logged and the switch stays).
  void OnClickLanguage();

  // The language to start in: the one kept in `settings` if it names one, else the locale's.
  static Language AtStart(const std::filesystem::path& settings);
  // settings.json in the data folder.
  static std::filesystem::path SettingsPath();

  void Describe(nlohmann::json& fields) const override;
};
