/*
 * Tests how the command line becomes app::Options, and the help and version texts that go with it.
 * Accepted command lines go through one helper, which expects success and hands back the options
 * to compare. Refused ones call app::ParseOptions directly, since there the missing result and the
 * reason are what is checked. No state is shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using Args = std::vector<std::string>;

// A refusal is recorded as a failure but does not stop the test: the caller goes on with default
// options, so its own expectations may fail as well. The error must stay empty on success.
app::Options Parse(const Args& args) {
  std::string error;
  const auto o = app::ParseOptions(args, error);
  EXPECT_TRUE(o.has_value()) << "refused: " << error;
  EXPECT_TRUE(error.empty()) << error;
  return o.value_or(app::Options{});
}

TEST(OptionsTest, ValuesComeAfterASpaceOrAnEqualsSign) {
  for (const Args& args :
       {Args{"--seed", "18446744073709551615", "--data-dir", "d", "--frame-time", "0.25", "--headless"},
        Args{"--seed=18446744073709551615", "--data-dir=d", "--frame-time=0.25", "--headless"}}) {
    // Tells the two spellings apart in a failure: the first shows a bare "--seed", the second
    // "--seed=" with its number.
    SCOPED_TRACE(args[0]);
    const app::Options o = Parse(args);
    EXPECT_TRUE(o.headless);
    // The largest 64-bit value, 2^64 - 1: a detour through a signed integer or a double would not
    // keep it.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.frameTimeGiven);
    EXPECT_FLOAT_EQ(o.frameTime, 0.25f);
  }
  const app::Options shot = Parse({"--screenshot=a=b.png", "--screenshot-frames", "0", "--assets", "x y"});
  EXPECT_EQ(shot.screenshot, "a=b.png") << "only the first = separates";
  EXPECT_EQ(shot.screenshotFrames, 0);
  EXPECT_EQ(shot.assetsDir, "x y");
  EXPECT_EQ(Parse({"--simulate", "3", "--seed", "0"}).simulate, 3);
  // A lone dash counts as the option's value here, not as another option.
  EXPECT_EQ(Parse({"--script", "-"}).script, "-");
  EXPECT_TRUE(Parse({"--exit-after-first-frame"}).exitAfterFirstFrame);
}

TEST(OptionsTest, WhatIsNotGivenKeepsItsDefault) {
  const app::Options o = Parse({});
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.seed.has_value()) << "no seed: the game draws one";
  EXPECT_FALSE(o.dataDir.has_value());
  EXPECT_TRUE(o.assetsDir.empty());
  EXPECT_FALSE(o.frameTimeGiven);
  EXPECT_FLOAT_EQ(o.frameTime, 1.0f / 60.0f);
  EXPECT_FALSE(o.simulate || o.screenshot || o.script);
  EXPECT_EQ(o.screenshotFrames, 10);
  EXPECT_FALSE(o.exitAfterFirstFrame || o.help || o.version);
}

TEST(OptionsTest, BadOptionsAndValuesAreRefusedWithAReason) {
  struct Case {
    Args args;
    std::string said;  // a part of the one-line reason
  };
  const std::vector<Case> cases{
      {{"--sed", "3"}, "--sed"},
      {{"stray"}, "stray"},
      {{"--seed"}, "--seed"},
      {{"--seed", "three"}, "--seed"},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed", "3x"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},  // one past 64 bits
      {{"--data-dir", ""}, "empty name"},
      {{"--data-dir="}, "--data-dir"},
      {{"--frame-time", "0"}, "--frame-time"},
      {{"--frame-time", "1.5"}, "--frame-time"},
      {{"--frame-time", "nan"}, "--frame-time"},
      {{"--simulate", "0"}, "--simulate"},
      {{"--screenshot-frames", "-1", "--screenshot", "a.png"}, "--screenshot-frames"},
      {{"--screenshot-frames", "3"}, "--screenshot"},
      // Each of these runs the game in its own way: two would leave one unused.
      {{"--simulate", "5", "--headless"}, "excludes"},
      {{"--headless", "--screenshot", "a.png"}, "excludes"},
      {{"--screenshot", "a.png", "--script", "-"}, "excludes"},
      {{"--script", "-", "--exit-after-first-frame"}, "excludes"},
      {{"--simulate", "5", "--data-dir", "d"}, "excludes"},
  };
  for (const Case& c : cases) {
    // Declared anew for each case, so a reason left by the one before cannot satisfy the search
    // below.
    std::string error;
    const auto o = app::ParseOptions(c.args, error);
    EXPECT_FALSE(o.has_value()) << c.args[0];
    EXPECT_NE(error.find(c.said), std::string::npos) << c.args[0] << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

TEST(OptionsTest, HelpListsEveryOptionWithItsDefault) {
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--headless", "-h"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
  // With start position 0, rfind can only match at the very beginning, which makes this a prefix
  // test.
  EXPECT_EQ(app::VersionLine().rfind("siji ", 0), 0u);
  EXPECT_GT(app::VersionLine().size(), std::string("siji ").size());

  const std::string usage = app::Usage();
  for (const std::string option :
       {"-h,--help", "--headless", "--seed", "--data-dir", "--assets", "--frame-time", "--screenshot",
        "--screenshot-frames", "--script", "--exit-after-first-frame", "--simulate", "--version"}) {
    // An option's entry runs from its name at the start of a line to the next option's.
    const size_t at = usage.find("\n  " + option + " ");
    // The space that ends the searched text keeps --screenshot from matching the
    // --screenshot-frames entry. The test must stop here on a miss, as substr throws when started
    // at npos.
    ASSERT_NE(at, std::string::npos) << option;
    if (option == "--version" || option == "-h,--help") continue;
    // Searching from at + 1 steps over this entry's own line break; from at, the length would be
    // 0. For the last entry find gives npos, and substr then runs to the end of the text.
    const std::string entry = usage.substr(at, usage.find("\n  -", at + 1) - at);
    EXPECT_NE(entry.find("Default: "), std::string::npos) << "no default shown: " << entry;
  }
}

}  // namespace
