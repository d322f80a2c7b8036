/*
 * Checks the pairing of Chinese and English texts in three layers: the table itself, the lookups
 * built on it, and the choice of the starting language. Texts::Tr takes the Chinese text and
 * answers in the current language, which Texts::Set changes, so the tests set the language before
 * they call it. Texts::Retranslate is told both languages and goes either way, and Texts::Switch
 * rewrites the labels of a whole world. The last two tests feed locale names and a settings file
 * to the code that picks a language.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "game/EnglishText.h"
#include "game/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/LanguageSwitch.h"
#include "presentation/TextTable.h"
#include "presentation/Texts.h"

namespace {

// Counts the "{}" places of a format. The search goes on two bytes after each find, so "a{}b{}" is
// found at 1 and 4 and gives 2.
size_t Holes(std::string_view text) {
  size_t n = 0;
  for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++n;
  return n;
}

using TextsTest = GameTest;

// Each line must be findable from either side (the switch goes both ways), keep its holes, and
// leave no Chinese in the English but a hand type's own name.
TEST_F(TextsTest, TheTableGoesBothWaysAndItsEnglishHasNoChineseButHandTypeNames) {
  // The sets hold views into the table's own strings, not copies, so the table must outlive them.
  // A failed insert means the same text stands in two lines, and a lookup from that side could not
  // tell which one is meant.
  std::set<std::string_view> zh, en;
  for (const TextPair& line : TextTable()) {
    SCOPED_TRACE(std::string(line.zh));
    EXPECT_TRUE(zh.insert(line.zh).second) << "a Chinese text twice";
    EXPECT_TRUE(en.insert(line.en).second) << "an English text twice: " << line.en;
    EXPECT_EQ(Holes(line.zh), Holes(line.en));
    if (Holes(line.zh) > 0) {
      // Each hole takes 2 bytes, so "{}{}" is 4 bytes long and fails here. At least one byte of
      // fixed text must remain to recognise the format by.
      EXPECT_GT(line.zh.size(), 2 * Holes(line.zh)) << "a format of holes only";
    }
    EXPECT_FALSE(line.en.empty());
    // "Pair 兄弟" passes: it is a known hand type name and ends with its own Chinese, "兄弟". Chinese
    // anywhere else in an English line fails.
    EXPECT_TRUE(!HasChinese(line.en) || (IsEnglishHandTypeName(line.en) && line.en.ends_with(line.zh)))
        << line.en;
  }
  Texts::Set(Language::English);
  // Walks every Suit numbered below None, so a hand type added there without an English line fails
  // here.
  for (int32_t s = 0; s < static_cast<int32_t>(Suit::None); ++s) {
    const std::string_view name = UIPanel::SuitDisplayName(static_cast<Suit>(s));
    EXPECT_TRUE(IsEnglishHandTypeName(Texts::Tr(name))) << name << " has no English line";
  }
}

TEST_F(TextsTest, ChineseShowsTheTextsAsWrittenAndEnglishFillsTheFormats) {
  // Each Chinese text is looked up in both languages, then its English is taken back to Chinese.
  struct Case {
    std::string chinese;
    std::string english;
  };
  const Case cases[] = {
      {"开始游戏", "Start game"},
      {"当前关卡：12", "Level 12"},
      {"提现:$4", "Cash out: $4"},
      {"加10积分", "+10 chips"},
      {"视频广告 2 秒", "Video ad 2 s"},
      {"下一关所需积分:0", "Next target: 0"},
      {"春猫", "Spring Cat"},
      {"任意猪", "Any Pig"},
      {"兄弟", "Pair 兄弟"},
      {"看完一段视频广告，\n就能从头再来一局", "Watch a video ad\nto start a new game"},
      // Two numbers; and a hand-type name inside a format changes language too.
      {"预计得分 36 · 还差 14 分", "Forecast 36 · 14 short"},
      {"预计得分 60 · 达到目标", "Forecast 60 · target met"},
      {"到达第 3 关 · 积分 120", "Reached level 3 · score 120"},
      {"最佳一手：三兄弟带两姐妹 120 分", "Best hand: Full house 三兄弟带两姐妹, 120 points"},
      {"最佳一手：无", "Best hand: none"},
      // Not the table's: numbers and names stay as they are.
      {"42", "42"},
      {"$10/20", "$10/20"},
      {"", ""},
      {"当前关卡", "当前关卡"},
      {"不在表里的话", "不在表里的话"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chinese);
    Texts::Set(Language::Chinese);
    EXPECT_EQ(Texts::Tr(c.chinese), c.chinese);
    Texts::Set(Language::English);
    EXPECT_EQ(Texts::Tr(c.chinese), c.english);
    // The two calls differ on a text the table lacks: Tr gives it back unchanged, while
    // Retranslate answers nullopt. Equal texts in a case mark that kind.
    if (c.chinese != c.english) {
      EXPECT_EQ(Texts::Retranslate(c.english, Language::English, Language::Chinese), c.chinese);
    } else {
      EXPECT_EQ(Texts::Retranslate(c.english, Language::English, Language::Chinese), std::nullopt);
    }
  }
  // Every line and every format, filled, comes back to its Chinese bytes.
  for (const TextPair& line : TextTable()) {
    std::string zh(line.zh);
    // The filler "37" holds no "{}", so searching again from the same place moves on to the next
    // hole and the loop ends.
    for (size_t hole = zh.find("{}"); hole != std::string::npos; hole = zh.find("{}", hole))
      zh.replace(hole, 2, "37");
    const auto english = Texts::Retranslate(zh, Language::Chinese, Language::English);
    // An assertion that stops the test, because the next line dereferences the result.
    ASSERT_TRUE(english) << zh;
    EXPECT_EQ(Texts::Retranslate(*english, Language::English, Language::Chinese), zh);
  }
}

// Builds one shown label under the canvas and four under a panel that is then hidden, switches to
// English twice and back to Chinese once, and compares the texts after the switches.
TEST_F(TextsTest, ASwitchRewritesEveryTextOfTheTreeShownOrHiddenAndOnlyThose) {
  auto label = [&](const char* name, platform::GameObject* parent, std::string text) -> platform::Text& {
    auto& t = world->CreateObject(name, parent).AddComponent<platform::Text>();
    t.text = std::move(text);
    return t;
  };
  platform::GameObject& root = world->CreateObject("Canvas");
  platform::Text& start = label("Start", &root, "开始游戏");
  platform::GameObject& panel = world->CreateObject("Panel", &root);
  platform::Text& best = label("Best", &panel, "最高分：7");
  platform::Text& number = label("Number", &panel, "123");
  platform::Text& other = label("Other", &panel, "不在表里的话");
  platform::Text& summary = label("Summary", &panel, "最佳一手：兄弟 40 分");
  // Hidden before the first switch, so a walk that skipped inactive objects would leave "最高分：7" in
  // place.
  panel.SetActive(false);

  Texts::Switch(*world, Language::English);
  EXPECT_EQ(Texts::Current(), Language::English);
  EXPECT_EQ(start.text, "Start game");
  EXPECT_EQ(best.text, "Best: 7") << "hidden texts change too, for when they show";
  EXPECT_EQ(number.text, "123");
  EXPECT_EQ(other.text, "不在表里的话");
  // The hand type inside the format is translated as well, and the way back must turn "Pair 兄弟"
  // into "兄弟" again.
  EXPECT_EQ(summary.text, "Best hand: Pair 兄弟, 40 points");
  Texts::Switch(*world, Language::English);
  EXPECT_EQ(start.text, "Start game") << "switching to the language shown changes nothing";

  Texts::Switch(*world, Language::Chinese);
  EXPECT_EQ(start.text, "开始游戏");
  EXPECT_EQ(best.text, "最高分：7");
  EXPECT_EQ(number.text, "123");
  EXPECT_EQ(summary.text, "最佳一手：兄弟 40 分");
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides alone. "C", "POSIX"
// and names starting with "zh" give Chinese, as does having none set; the other names tried give
// English.
TEST_F(TextsTest, TheLocaleAsksForChineseUnlessItNamesAnotherLanguage) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::Chinese},
      {"", "", "", Language::Chinese},
      {nullptr, nullptr, "C", Language::Chinese},
      {nullptr, nullptr, "C.UTF-8", Language::Chinese},
      {nullptr, nullptr, "POSIX", Language::Chinese},
      {nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
      {nullptr, nullptr, "zh_TW", Language::Chinese},
      {nullptr, nullptr, "en_US.UTF-8", Language::English},
      {nullptr, nullptr, "de_DE@euro", Language::English},
      {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", Language::English},  // LC_MESSAGES over LANG
      {"zh_CN.UTF-8", "en_GB.UTF-8", "en_US", Language::Chinese},  // LC_ALL over both
      {"", "fr_FR", "zh_CN", Language::English},                   // an empty one is not set
      {"C", "en_US", "en_US", Language::Chinese},
  };
  for (const Case& c : cases) {
    // Null stands for an unset variable and is replaced by "-" here, since a std::string must not
    // be built from a null pointer.
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                 (c.lang ? c.lang : "-"));
    EXPECT_EQ(Texts::FromLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

// The kept choice wins over the locale; anything but "zh" or "en" leaves the locale to decide.
TEST_F(TextsTest, TheStartingLanguageIsTheKeptOneElseTheLocales) {
  struct Case {
    const char* stored;  // settings.json's text, or none
    const char* locale;  // LANG
    Language expected;
  };
  // The rows with "fr", a number, and text that is not JSON each pair a locale with the language
  // it gives by itself, which shows that the file was passed over. The "volume" key shows that
  // other settings do no harm.
  const Case cases[] = {
      {nullptr, "en_US.UTF-8", Language::English},
      {nullptr, "zh_CN.UTF-8", Language::Chinese},
      {R"({"language":"zh","volume":3})", "en_US.UTF-8", Language::Chinese},
      {R"({"language":"en"})", "zh_CN.UTF-8", Language::English},
      {R"({"language":"fr"})", "zh_CN.UTF-8", Language::Chinese},
      {R"({"language":1})", "en_US.UTF-8", Language::English},
      {"not json", "en_US.UTF-8", Language::English},
  };
  // The folder has to exist already: std::ofstream creates the file but no directories.
  const std::filesystem::path settings = scratch / "data" / "settings.json";
  // Both rank above LANG, so a value from the machine running the test would hide the one each
  // case sets.
  for (const char* name : {"LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
  const char* kept = std::getenv("LANG");
  // Copied because later setenv calls may invalidate the pointer from getenv. From here on, kept
  // only tells whether LANG was set at all.
  const std::string before = kept ? kept : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "no file") + " " + c.locale);
    // Clears the previous case's file, so a case with no stored text really runs without one.
    // Removing a file that is not there is no error.
    std::filesystem::remove(settings);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // AtStart reads it.
    if (c.stored) std::ofstream(settings) << c.stored;
    ::setenv("LANG", c.locale, 1);
    EXPECT_EQ(LanguageSwitch::AtStart(settings), c.expected);
  }
  // An unset LANG is removed again rather than left as an empty string.
  if (kept)
    ::setenv("LANG", before.c_str(), 1);
  else
    ::unsetenv("LANG");
}

}  // namespace
