#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game executable.
struct Options {
  bool headless = false;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::optional<std::string> dataDir;
  std::string assetsDir;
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
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace app
