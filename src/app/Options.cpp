/*
 * Turns the command line into Options by way of a CLI11 parser that writes into a Parsed. Settings
 * with a plain default are bound straight to the Options inside it; the optional ones land in
 * fields beside it, and ParseOptions copies them over only when they were given. Usage builds its
 * text from the same parser, so an option added in MakeParser shows up in the help as well. A new
 * optional setting needs both its field in Parsed and its copying line in ParseOptions.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <memory>

#ifndef SIJI_VERSION
// Used when the build defines no version; --version then prints "siji 0".
#define SIJI_VERSION "0"
#endif

namespace app {
namespace {

// The values CLI11 fills before they are moved into Options: the optional ones are told apart
// by whether their option was given.
struct Parsed {
  Options options;
  uint64_t seed = 0;
  std::string dataDir;
  std::string language;
  int simulate = 0;
  std::string screenshot;
  std::string script;
};

// One parser bound to `p`; the same one describes the options for --help.
std::unique_ptr<CLI::App> MakeParser(Parsed& p) {
  // The options keep references to the fields of `p`, so `p` must outlive the parser and stay
  // where it is.
  auto app = std::make_unique<CLI::App>("四季牌 (Siji), a card game of the four seasons.", "siji");
  Options& o = p.options;
  app->set_help_flag("-h,--help", "Print this help and exit");
  app->set_version_flag("--version", VersionLine(), "Print the name and version and exit");

  auto* headless = app->add_flag("--headless", o.headless,
                                 "No window: one JSON command per line on standard input, one JSON answer "
                                 "per line on standard output. Default: a window");
  app->add_option("--seed", p.seed,
                  "Seed of the random numbers, 0 to 18446744073709551615. Default: from the system's "
                  "entropy; 1 with --simulate")
      ->check([](const std::string& value) {
        // The unsigned conversion would take "-3" as a huge number, and one past 2^64 - 1 as
        // the largest: only digits that fit 64 bits are a seed.
        uint64_t seed = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
        // from_chars stops at the first character that is no digit, so "12a" yields 12 but ends
        // early and is refused. "-3" fails at once, and 18446744073709551616 is reported as out of
        // range. To CLI11 an empty string from a check means the value is accepted; other text
        // becomes the error.
        const bool fits = !value.empty() && ec == std::errc() && end == value.data() + value.size();
        return fits ? std::string() : std::string("must be a whole number from 0 to 18446744073709551615");
      });
  auto* dataDir =
      app->add_option("--data-dir", p.dataDir,
                      "Folder of leaderboard.json and settings.json. Default: $SIJI_DATA_DIR, else "
                      "$XDG_DATA_HOME/siji, else ~/.local/share/siji")
          ->check([](const std::string& value) {
            return value.empty() ? std::string("needs a folder, not an empty name") : std::string();
          });
  app->add_option("--language", p.language,
                  "Show this run in Chinese (zh) or English (en), without keeping the choice. Default: "
                  "the language chosen in the settings, else the locale's (LC_ALL, LC_MESSAGES, LANG: "
                  "English unless zh*, C or POSIX)")
      ->check(CLI::IsMember({"zh", "en"}));
  app->add_option("--assets", o.assetsDir,
                  "Folder of the game's resources. Default: the installed ones beside the executable, "
                  "else the source tree's");
  app->add_option("--frame-time", o.frameTime,
                  "Seconds each frame advances the game headless and in pictures, above 0 and at most 1. "
                  "Default: 1/60; 1/30 with --simulate")
      ->check([](const std::string& value) {
        float f = 0;
        // Both comparisons are false for NaN, so it is refused like 0 and 1.5. The value read here
        // serves the check only; CLI11 converts it again into frameTime.
        const bool ok = CLI::detail::lexical_cast(value, f) && f > 0 && f <= 1;
        return ok ? std::string() : std::string("must be above 0 and at most 1");
      });
  auto* screenshot =
      app->add_option("--screenshot", p.screenshot,
                      "Write the frame after --screenshot-frames frames as a PNG and exit. Default: none");
  auto* frames =
      app->add_option("--screenshot-frames", o.screenshotFrames, "Frames before the screenshot. Default: 10")
          ->check(CLI::NonNegativeNumber);
  auto* script = app->add_option("--script", p.script,
                                 "Run automation commands (JSON lines) against the window; - reads standard "
                                 "input. Default: none");
  auto* firstFrame =
      app->add_flag("--exit-after-first-frame", o.exitAfterFirstFrame,
                    "Print \"first-frame SECONDS\" (wall clock, since 1970) at the first frame shown, and "
                    "exit. Default: off");
  auto* simulate = app->add_option("--simulate", p.simulate,
                                   "Play that many whole games with the bot, without a window, and print a "
                                   "report. Default: none")
                       ->check(CLI::PositiveNumber);

  // Each of these runs the game its own way: two at once would leave one silently unused.
  const std::vector<CLI::Option*> modes{headless, simulate, screenshot, script, firstFrame};
  // Starting at i + 1 names each of the ten pairs of these five modes once, which is enough
  // because excludes works in both directions.
  for (size_t i = 0; i < modes.size(); ++i)
    for (size_t j = i + 1; j < modes.size(); ++j) modes[i]->excludes(modes[j]);
  simulate->excludes(dataDir);  // the simulation keeps its scores in a folder of its own
  // A frame count without --screenshot is refused, as it would have no effect.
  frames->needs(screenshot);
  return app;
}

}  // namespace

std::string VersionLine() {
  return std::string("siji ") + SIJI_VERSION;
}

std::string Usage() {
  Parsed p;
  return MakeParser(p)->help();
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Parsed p;
  auto app = MakeParser(p);
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports --help and --version by throwing types derived from ParseError. Their handlers
    // must stay ahead of the ParseError one, which would otherwise turn both into errors.
    p.options.help = true;
    return p.options;
  } catch (const CLI::CallForVersion&) {
    p.options.version = true;
    return p.options;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  Options& o = p.options;
  // The count, not the value, decides: --seed 0 sets the seed to 0, while no --seed leaves it
  // empty for the caller to choose.
  if (app->count("--seed")) o.seed = p.seed;
  // frameTime holds 1/60 either way, so this flag is what tells a 1/60 that was asked for from the
  // default, which differs with --simulate.
  o.frameTimeGiven = app->count("--frame-time") > 0;
  if (app->count("--data-dir")) o.dataDir = p.dataDir;
  if (app->count("--language")) o.language = p.language;
  if (app->count("--simulate")) o.simulate = p.simulate;
  if (app->count("--screenshot")) o.screenshot = p.screenshot;
  if (app->count("--script")) o.script = p.script;
  return o;
}

}  // namespace app
