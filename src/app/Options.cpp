#include "app/Options.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

std::string Usage() {
  return "usage: siji [--headless] [--seed N] [--data-dir DIR] [--assets DIR] [--frame-time SECONDS]\n"
         "            [--language zh|en]\n"
         "            [--screenshot FILE [--screenshot-frames N]] [--script FILE] "
         "[--exit-after-first-frame]\n"
         "            [--simulate GAMES]\n"
         "Without --headless the game opens a window. --screenshot writes the frame after N frames\n"
         "(stepped by --frame-time each) as a PNG and exits; --script runs automation commands,\n"
         "including {\"cmd\":\"screenshot\",\"file\":...}, against the window. --exit-after-first-frame\n"
         "prints \"first-frame SECONDS\" (wall clock, since 1970) when the first frame is shown, and "
         "exits.\n"
         "--simulate plays that many whole games with the bot, without a window and as fast as they run\n"
         "(--seed, default 1; --frame-time, default 1/30), and prints a report.\n"
         "--language shows this run in Chinese (zh) or English (en); without it the language chosen in\n"
         "the settings is used, else the locale's (LC_ALL, LC_MESSAGES, LANG: English unless zh*, C or\n"
         "POSIX).\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber(v, o.seed))
        return error.empty() ? (error = "bad --seed: " + v, std::nullopt) : std::nullopt;
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--language") {
      if (!value(v) || (v != "zh" && v != "en"))
        return error.empty() ? (error = "bad --language (zh or en): " + v, std::nullopt) : std::nullopt;
      o.language = v;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--frame-time") {
      if (!value(v) || !ParseNumber(v, o.frameTime) || !(o.frameTime > 0 && o.frameTime <= 1))
        return error.empty() ? (error = "bad --frame-time: " + v, std::nullopt) : std::nullopt;
      o.frameTimeGiven = true;
    } else if (a == "--screenshot") {
      std::string file;
      if (!value(file)) return std::nullopt;
      o.screenshot = file;
    } else if (a == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else if (a == "--script") {
      std::string file;
      if (!value(file)) return std::nullopt;
      o.script = file;
    } else if (a == "--simulate") {
      int games = 0;
      if (!value(v) || !ParseNumber(v, games) || games < 1)
        return error.empty() ? (error = "bad --simulate: " + v, std::nullopt) : std::nullopt;
      o.simulate = games;
    } else if (a == "--screenshot-frames") {
      if (!value(v) || !ParseNumber(v, o.screenshotFrames) || o.screenshotFrames < 0)
        return error.empty() ? (error = "bad --screenshot-frames: " + v, std::nullopt) : std::nullopt;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
