#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class World;
}

enum class Language { Chinese, English };

// What the player reads, in the language chosen. Every shown text is written in the code in its
// Chinese form, which is also its key in the table (presentation/TextTable.cpp): Chinese shows it
// unchanged, English shows the table's other column.
class Texts {
 public:
  // The language texts are shown in: Chinese until Set, and again after Statics::ResetAll.
  static Language Current();
  static void Set(Language language);

  // `chinese` as shown in the current language: one of the table's texts, or a text one of its
  // formats makes ("当前关卡：3" is "Level 3" in English); anything else is shown as it is.
  static std::string Tr(std::string_view chinese);

  // A text shown in `from` as it reads in `to`: one of the table's texts, or one of its formats with
  // what fills the "{}" kept; nothing when it is neither (a number, a name the table has not got).
  static std::optional<std::string> Retranslate(std::string_view shown, Language from, Language to);

  // Switches to `language` and rewrites every text in `world`'s tree, shown or hidden, that is one of
  // the table's, so the screen changes at once. Texts made later ask Current().
  static void Switch(platform::World& world, Language language);

  // "zh" and "en", as settings.json and --language spell them; nothing for anything else.
  static std::optional<Language> Parse(std::string_view code);
  static std::string_view Code(Language language);
  // The language the process's locale asks for: the first set of LC_ALL, LC_MESSAGES and LANG (the
  // order the C library reads them in) decides; Chinese when none is set, when it is "C" or "POSIX"
  // (which name no language) or when it starts with "zh"; English for any other language.
  static Language FromLocale(const char* lcAll, const char* lcMessages, const char* lang);
};
