// Measures the game's executable from outside, for bench/run.sh. Each mode prints one line of
// "name value" pairs:
//   siji_probe startup EXE RUNS      exec to first presented frame, in milliseconds
//   siji_probe idle EXE SECONDS      CPU share of one core on the still menu
//   siji_probe wobble EXE SECONDS    CPU share with cards wobbling on the table
//   siji_probe game EXE              peak resident memory after a whole game
//   siji_probe bench FILE            the micro-benchmarks' JSON report, one line per benchmark
// The window modes expect a display (bench/run.sh starts Xvfb) and take the renderer from the
// environment.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Player.h"
#include "ProcStats.h"

namespace {

using automation::GameProcess;
using nlohmann::json;

// The game's log stays off the measurements unless asked for (SIJI_PROBE_LOG=1).
bool KeepGameLog() {
  return std::getenv("SIJI_PROBE_LOG") != nullptr;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A data folder of its own for each measured run, removed afterwards.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "siji_probe_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

std::vector<std::string> ScriptArgs(const std::string& exe, const ScratchFolder& data) {
  return {exe, "--script", "-", "--seed", "7", "--data-dir", data.path.string()};
}

// One run of `exe --exit-after-first-frame`: milliseconds from just before the fork to the
// wall-clock time the game printed at its first presented frame.
double StartupOnce(const std::string& exe, const ScratchFolder& data) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  timespec start{};
  clock_gettime(CLOCK_REALTIME, &start);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    if (std::FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
    close(out[0]);
    const std::string dir = data.path.string();
    execl(exe.c_str(), exe.c_str(), "--exit-after-first-frame", "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  ssize_t n = 0;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const size_t at = text.find("first-frame ");
  if (at == std::string::npos) throw std::runtime_error("the game showed no frame");
  const double shown = std::stod(text.substr(at + 12));
  const double began = static_cast<double>(start.tv_sec) + static_cast<double>(start.tv_nsec) * 1e-9;
  return (shown - began) * 1000.0;
}

void Startup(const std::string& exe, int runs) {
  ScratchFolder data;
  StartupOnce(exe, data);  // the page cache warmed, as for a player's second start
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) ms.push_back(StartupOnce(exe, data));
  double sum = 0;
  for (double m : ms) sum += m;
  std::sort(ms.begin(), ms.end());
  std::printf("mean_ms %.1f min_ms %.1f median_ms %.1f max_ms %.1f runs %d\n", sum / runs, ms.front(),
              ms[ms.size() / 2], ms.back(), runs);
}

// Runs the window's own frame loop for `seconds` and prints the CPU share it took.
void MeasureRun(GameProcess& game, double seconds) {
  game.Do({{"cmd", "run"}, {"seconds", 1.0}});  // settle: the first frames decode what they show
  const double cpu0 = probe::CpuSeconds(game.pid()), wall0 = probe::Now();
  const json reply = game.Do({{"cmd", "run"}, {"seconds", seconds}});
  const double cpu1 = probe::CpuSeconds(game.pid()), wall1 = probe::Now();
  const double wall = wall1 - wall0;
  std::printf("cpu_percent %.2f presented_fps %.1f stepped_fps %.1f seconds %.1f\n",
              100.0 * (cpu1 - cpu0) / wall, reply["presented"].get<double>() / wall,
              reply.value("stepped", 0.0) / wall, wall);
}

void Idle(const std::string& exe, double seconds) {
  ScratchFolder data;
  GameProcess game(ScriptArgs(exe, data), {}, KeepGameLog());
  game.Do({{"cmd", "step"}, {"frames", 2}});
  MeasureRun(game, seconds);
}

void Wobble(const std::string& exe, double seconds) {
  ScratchFolder data;
  GameProcess game(ScriptArgs(exe, data), {}, KeepGameLog());
  probe::Player player(game, ReadFile(std::filesystem::path(SIJI_ASSETS_DIR) / "suit.txt"));
  const size_t cards = player.ReachTable(4);
  std::printf("hand_cards %zu ", cards);
  MeasureRun(game, seconds);
}

void WholeGame(const std::string& exe) {
  ScratchFolder data;
  GameProcess game(ScriptArgs(exe, data), {}, KeepGameLog());
  probe::Player player(game, ReadFile(std::filesystem::path(SIJI_ASSETS_DIR) / "suit.txt"));
  const int won = player.PlayWholeGame(12);
  const pid_t pid = game.pid();
  const long peak = probe::StatusKiB(pid, "VmHWM"), now = probe::StatusKiB(pid, "VmRSS");
  const long anon = probe::StatusKiB(pid, "RssAnon"), file = probe::StatusKiB(pid, "RssFile");
  player.Quit();
  const int code = game.Finish();
  std::printf("peak_kib %ld rss_kib %ld anon_kib %ld file_kib %ld levels_won %d exit %d\n", peak, now, anon,
              file, won, code);
}

// With repetitions, only the medians are printed, under the benchmark's own name.
void Bench(const std::string& file) {
  // The coefficient of variation of a counter that never varies is 0/0, which the report writes
  // as NaN: not JSON.
  const std::string text =
      std::regex_replace(ReadFile(file), std::regex(R"(:\s*-?(nan|NaN|inf|Infinity))"), ": null");
  const json report = json::parse(text);
  bool aggregated = false;
  for (const auto& b : report["benchmarks"])
    aggregated = aggregated || b.value("run_type", "") == "aggregate";
  for (const auto& b : report["benchmarks"]) {
    if (aggregated && b.value("aggregate_name", "") != "median") continue;
    const std::string unit = b.value("time_unit", "ns");
    const double scale = unit == "ns" ? 1 : unit == "us" ? 1e3 : unit == "ms" ? 1e6 : 1e9;
    std::printf("%s ns %.1f", b.value("run_name", b["name"].get<std::string>()).c_str(),
                b["real_time"].get<double>() * scale);
    for (const char* counter : {"allocs_per_frame", "hand_cards", "commands"})
      if (b.contains(counter)) std::printf(" %s %g", counter, b[counter].get<double>());
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "startup")
      Startup(args[1], std::stoi(args[2]));
    else if (args.size() == 3 && args[0] == "idle")
      Idle(args[1], std::stod(args[2]));
    else if (args.size() == 3 && args[0] == "wobble")
      Wobble(args[1], std::stod(args[2]));
    else if (args.size() == 2 && args[0] == "game")
      WholeGame(args[1]);
    else if (args.size() == 2 && args[0] == "bench")
      Bench(args[1]);
    else {
      std::cerr << "usage: siji_probe startup|idle|wobble|game|bench ...\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "siji_probe: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
