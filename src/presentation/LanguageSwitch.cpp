/*
 * Switches the game between two languages and remembers the choice in the settings file. A click
 * changes the texts, refits the names whose size depends on their words, then stores the code;
 * AtStart reads the same key back and turns to the locale when it finds no usable value.
 */
#include "presentation/LanguageSwitch.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "cards/Poker.h"
#include "levels/RunSummary.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/util/Files.h"
#include "platform/util/SettingsFile.h"
#include "play/UIPanel.h"

namespace {

constexpr const char* kKey = "language";

}  // namespace

void LanguageSwitch::OnClickLanguage() {
  const Language next = Texts::Current() == Language::Chinese ? Language::English : Language::Chinese;
  // Must come before the fitting below, which would otherwise size the old words.
  Texts::Switch(world(), next);
  // The names drawn smaller to stay on one line are sized again for their new words.
  world().ForEachObject([](platform::GameObject& object) {
    if (auto* card = object.GetComponent<Poker>()) card->FitName();
    if (auto* summary = object.GetComponent<RunSummary>()) summary->FitBest();
  });
  if (const auto& panel = UIPanel::Instance()) panel->FitSuit();
  platform::SettingsFile::Update(SettingsPath(), {{kKey, std::string(Texts::Code(next))}});
}

Language LanguageSwitch::AtStart(const std::filesystem::path& settings) {
  const nlohmann::json stored = platform::SettingsFile::Read(settings);
  // The type is checked first because get<std::string>() throws on anything but a string. A stored
  // number, or a string Parse does not know, falls through to the locale.
  if (const auto kept = stored.find(kKey); kept != stored.end() && kept->is_string())
    if (const auto language = Texts::Parse(kept->get<std::string>())) return *language;
  // getenv gives null for an unset variable, so FromLocale has to accept null for each of the
  // three.
  return Texts::FromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::filesystem::path LanguageSwitch::SettingsPath() {
  return platform::Files::DataFolder() / "settings.json";
}

void LanguageSwitch::Describe(nlohmann::json& fields) const {
  fields["language"] = std::string(Texts::Code(Texts::Current()));
}
