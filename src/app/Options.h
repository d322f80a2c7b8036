#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game executable.
struct Options {
  bool headless = false;
  // The game's random seed; nothing when none was given (the game then draws one from the system's
  // entropy, and --simulate takes 1).
  std::optional<uint64_t> seed;
  // Never empty when set: an empty folder name is refused, as it would mean the file-system root.
  std::optional<std::string> dataDir;
  std::string assetsDir;  // empty: the assets found beside the executable
  // "zh" or "en": the language for this run, over settings.json and the locale; not kept.
  std::optional<std::string> language;
  float frameTime = 1.0f / 60.0f;
  bool frameTimeGiven = false;
  // Plays this many whole games with the bot, without a window, and prints a report.
  std::optional<int> simulate;
  std::optional<std::string> screenshot;
  int screenshotFrames = 10;
  // Automation commands (JSON lines, as headless) run against the window; "-" reads standard input.
  std::optional<std::string> script;
  // Prints the wall-clock time of the first presented frame and exits (start-up measurements).
  bool exitAfterFirstFrame = false;
  bool help = false;
  bool version = false;
};

// Parses argv (without the program's name). Accepts `--name value` and `--name=value`; refuses
// unknown options, bad values and options that cannot go together: then returns nothing and sets
// `error` to one line saying why (the caller exits with 2). --help and --version only set `help`
// and `version`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
// The --help text: every option with its default.
std::string Usage();
// "siji VERSION", the name and the version the build was configured with.
std::string VersionLine();

}  // namespace app
