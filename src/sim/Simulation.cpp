/*
 * Plays a run of bot games one after another in this process and turns their results into a text
 * report. Before each game the run resets the process-wide state and sets the data folder and the
 * shared random generator; then a fresh world is stepped frame by frame, with the bot acting
 * before each step, until the game is lost or a level takes too long. Because games share that
 * state, two of them cannot run at once in one process. Formatting comes afterwards and reads
 * nothing but the collected results.
 */
#include "sim/Simulation.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <numeric>
#include <set>
#include <sstream>

#include "levels/Jifen.h"
#include "platform/core/World.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "platform/util/Statics.h"
#include "play/UIPanel.h"
#include "scene/Scenes.h"

namespace sim {

namespace {

// Error lines every healthy game writes: a fresh data folder's missing leaderboard, and the
// advertising driver, which reports each event of its service at error level, success included.
bool Routine(const std::string& text) {
  // Built at the first call and kept. The whole text must match, so a line that adds a file name
  // or a code to one of these still counts as an error.
  static const std::set<std::string> routine = {"文件不存在!",  "广告加载完成", "广告加载失败",
                                                "广告开始播放", "广告播放结束", "广告播放失败",
                                                "广告点击"};
  return routine.count(text) > 0;
}
// Limits the different texts kept for the report; errors past it are still counted.
constexpr size_t kErrorsKept = 8;
constexpr int kBarWidth = 50;

// Where the games keep their data folder, thrown away after the run: in memory where the machine has
// a place for it, so the leaderboard each game writes (made durable on disk by the game) costs no
// waiting on a disk.
std::filesystem::path ScratchRoot() {
  // With an error code, a machine that lacks the folder gives false here instead of an exception.
  std::error_code ec;
  const std::filesystem::path memory = "/dev/shm";
  // Creating an entry in a directory takes both write and search permission, hence the two flags.
  if (std::filesystem::is_directory(memory, ec) && access(memory.c_str(), W_OK | X_OK) == 0) return memory;
  return std::filesystem::temp_directory_path();
}

// One game from the menu to the lost-game panel, or until a level stops moving.
GameResult PlayOne(const SimulationOptions& options) {
  GameResult result;
  platform::World world;
  scene::RegisterScenes(world);
  world.LoadSceneNow(scene::kMainScene);
  // The bot looks up the game's parts once, in its constructor, and needs a started scene, so one
  // step comes first. It is counted as frame 1.
  world.Step(options.frameTime);
  result.frames = 1;
  Bot bot(world, options.bot);
  int32_t level = bot.level();
  uint64_t levelStart = result.frames;
  while (!bot.over()) {
    // The result is not needed: when the bot has nothing to do, the step below still moves the
    // game on.
    bot.Act();
    world.Step(options.frameTime);
    ++result.frames;
    // Only a change of level counts as progress, however busy the bot is within one. With
    // stuckFrames at 100 and a level begun at frame 1, the game is given up at frame 102.
    if (bot.level() != level) {
      level = bot.level();
      levelStart = result.frames;
    } else if (result.frames - levelStart > options.stuckFrames) {
      result.stuck = true;
      result.stuckAt = bot.Describe();
      break;
    }
  }
  result.record = bot.record();
  // A stuck game was not lost in any level, so the level it stands in is filled in for the
  // report's statistics.
  if (result.stuck) result.record.level = bot.level();
  return result;
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values: 1, 2, 3,
// 4 gives 3.
template <class T>
T Median(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <class T>
void MinMedianMax(std::ostream& out, const std::vector<T>& values) {
  if (values.empty()) {
    out << "none";
    return;
  }
  out << "min " << *std::min_element(values.begin(), values.end()) << ", median " << Median(values)
      << ", max " << *std::max_element(values.begin(), values.end());
}

double Mean(double sum, size_t n) {
  return n == 0 ? 0 : sum / static_cast<double>(n);
}

// Formats in a stream of its own, so the caller's precision stays as it was. The width fits
// "100.0", which keeps columns aligned; a whole of 0 gives 0.0%.
std::string Percent(double part, double whole) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << std::setw(5) << (whole > 0 ? 100 * part / whole : 0) << "%";
  return s.str();
}

// For each level: its target, the games that played it, the share of them that won it, and the hand
// types played in it, commonest first.
void LevelTable(std::ostream& out, const std::vector<GameResult>& games) {
  // Index l stands for level l + 1 in all three tables, which grow together to the longest game
  // seen so far.
  std::vector<std::array<int, kSuitCount>> types;
  std::vector<int> won;
  std::vector<int64_t> offers;
  for (const GameResult& g : games) {
    const auto& played = g.record.handTypes;
    if (types.size() < played.size()) {
      types.resize(played.size());
      won.resize(played.size());
      offers.resize(played.size());
    }
    // The second bound keeps a refresh list longer than the tables from writing past them.
    for (size_t l = 0; l < g.record.refreshesByLevel.size() && l < offers.size(); ++l)
      offers[l] += g.record.refreshesByLevel[l];
    // A lost game with four plays adds a win to levels 1 to 3 and only a play to level 4.
    for (size_t l = 0; l < played.size(); ++l) {
      types[l][static_cast<size_t>(played[l])] += 1;
      // Every play but a lost game's last won its level.
      won[l] += !(g.record.lost && l + 1 == played.size());
    }
  }
  out << "By level: target, games that played it, share that won it, fresh offers a game paid for in it,\n"
         "hand types played\n";
  // Each target is worked out from the one before, so the levels must be walked in order, starting
  // from level 1's target of 1.
  int32_t target = 1;
  for (size_t l = 0; l < types.size(); ++l) {
    const auto level = static_cast<int32_t>(l + 1);
    if (level > 1) target = NextTargetScore(target, level);
    // A game adds one hand type per level it played, so the sum is the number of games. It is at
    // least 1, since the longest game played every level in the table, and the share below can
    // divide by it.
    const int played = std::accumulate(types[l].begin(), types[l].end(), 0);
    out << std::setw(5) << level << std::setw(8) << target << std::setw(7) << played << " "
        << Percent(won[l], played) << std::setw(6) << std::setprecision(1)
        << static_cast<double>(offers[l]) / std::max(played, 1) << "  ";
    std::array<int, kSuitCount> order{};
    std::iota(order.begin(), order.end(), 0);
    // A stable sort leaves equally common types in the order of Suit, so the same results print
    // the same text.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return types[l][static_cast<size_t>(a)] > types[l][static_cast<size_t>(b)];
    });
    const char* comma = "";
    for (int k : order) {
      const int c = types[l][static_cast<size_t>(k)];
      if (c == 0) break;
      // Rounded to the nearest percent in whole numbers: 1 of 8 gives 104 / 8 = 13, while 1 of 300
      // gives 250 / 300 = 0 and prints as "<1".
      const int share = (100 * c + played / 2) / played;
      out << comma << SuitName(static_cast<Suit>(k)) << " " << (share > 0 ? std::to_string(share) : "<1")
          << "%";
      comma = ", ";
    }
    out << "\n";
  }
  out << "\n";
}

}  // namespace

// Depends on the run's seed and the game's index alone, so one game can be repeated without
// playing those before it. The added 1 keeps seed 0, game 0 from starting at zero, which the
// mixing steps would leave at zero.
uint64_t GameSeed(uint64_t seed, uint64_t index) {
  // splitmix64 of the pair, so neighbouring seeds and games draw unrelated numbers.
  uint64_t z = seed * 0x9E3779B97F4A7C15ull + index + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

SimulationReport Simulate(const SimulationOptions& options) {
  SimulationReport report;
  report.options = options;
  // Together with the process id, gives each run its own folder, also when one process simulates
  // several times.
  static int runs = 0;
  const auto folder =
      ScratchRoot() / ("siji-simulate-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
  // An earlier process with the same id may have left its folder behind.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  int errors = 0;
  std::set<std::string> seen;
  // The sink holds references to locals of this function, so it must be removed before they go out
  // of scope.
  const int sink = platform::Log::AddSink([&](const platform::LogLine& line) {
    if (line.level != platform::LogLevel::Error || Routine(line.text)) return;
    ++errors;
    // The limit is tested first, so a full list stops growing the set too. The set spans the run:
    // a text repeated in later games is listed once.
    if (report.errors.size() < kErrorsKept && seen.insert(line.text).second)
      report.errors.push_back(line.text);
  });

  const auto start = std::chrono::steady_clock::now();
  for (int g = 0; g < options.games; ++g) {
    // The settings below are made again after each reset, so every game starts from the same ones.
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    platform::Files::SetDataFolderOverride(folder);
    platform::Random::Shared().Seed(GameSeed(options.seed, static_cast<uint64_t>(g)));
    // Counts per game. The world is gone by the time PlayOne returns, so errors logged while it is
    // torn down belong to this game too.
    errors = 0;
    GameResult result = PlayOne(options);
    result.errorLines = errors;
    report.games.push_back(result);
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  platform::Log::RemoveSink(sink);
  platform::Statics::ResetAll();
  // A folder that cannot be removed must not cost the caller the finished report.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return report;
}

// Without `timing` the clock has no part in the text, so reports of equal results can be compared
// word for word.
std::string FormatReport(const SimulationReport& report, bool timing) {
  const auto& games = report.games;
  const size_t n = games.size();
  std::ostringstream out;
  out << "Bot simulation: " << n << " games, seed " << report.options.seed << "\n";
  out << "Frame time " << std::fixed << std::setprecision(4) << report.options.frameTime
      << " s (play: 0.0167 s). A movement takes one step per frame at either rate and only the waits\n"
         "take fewer frames; overlapping movements still end in the same order, so every game is move\n"
         "for move the one it would be at the frame rate of play.\n\n";

  std::vector<int32_t> levels, totals;
  std::vector<int64_t> spent;
  std::vector<uint64_t> frames;
  std::array<int64_t, kSuitCount> plays{};
  double purchases = 0, sales = 0, discards = 0, refreshes = 0, cashOuts = 0, upgrades = 0;
  int stuck = 0, misjudged = 0, failedClicks = 0, errorLines = 0;
  for (const GameResult& g : games) {
    levels.push_back(g.record.level);
    totals.push_back(g.record.total);
    spent.push_back(g.record.moneySpent);
    frames.push_back(g.frames);
    for (size_t k = 0; k < plays.size(); ++k) plays[k] += g.record.plays[k];
    purchases += g.record.purchases;
    sales += g.record.sales;
    discards += g.record.discards;
    refreshes += g.record.refreshes;
    cashOuts += g.record.cashOuts;
    upgrades += g.record.upgrades;
    stuck += g.stuck;
    misjudged += g.record.misjudged;
    failedClicks += g.record.failedClicks;
    errorLines += g.errorLines;
  }

  out << "Level reached (the level each game was lost in): ";
  MinMedianMax(out, levels);
  out << "\n";
  if (!levels.empty()) {
    const int32_t low = *std::min_element(levels.begin(), levels.end());
    const int32_t high = *std::max_element(levels.begin(), levels.end());
    // One slot per level from lowest to highest, so levels no game ended in still get a row.
    std::vector<int> count(static_cast<size_t>(high - low + 1));
    for (int32_t l : levels) ++count[static_cast<size_t>(l - low)];
    const int most = *std::max_element(count.begin(), count.end());
    for (int32_t l = low; l <= high; ++l) {
      const int c = count[static_cast<size_t>(l - low)];
      // Rounded up, so a single game still shows: with 200 in the fullest level, 1 game gives 249
      // / 200 = 1 mark and 200 games give the full 50.
      const int bar = most > 0 ? (c * kBarWidth + most - 1) / most : 0;
      out << std::setw(5) << l << " | " << std::string(static_cast<size_t>(bar), '#')
          << std::string(static_cast<size_t>(kBarWidth - bar), ' ') << std::setw(6) << c << " "
          << Percent(c, static_cast<double>(n)) << "\n";
    }
  }
  out << "Final score (the lost level's total): ";
  MinMedianMax(out, totals);
  out << "\n\n";
  LevelTable(out, games);

  const int64_t allPlays = std::accumulate(plays.begin(), plays.end(), int64_t{0});
  out << "Hand types played: " << allPlays << " plays\n";
  // The last Suit value gets no row; plays counted under it would still be part of the total.
  for (int k = 0; k < kSuitCount - 1; ++k) {
    const auto s = static_cast<Suit>(k);
    const int64_t c = plays[static_cast<size_t>(k)];
    out << "  " << std::left << std::setw(10) << SuitName(s) << std::right << std::setw(8) << c << " "
        << Percent(static_cast<double>(c), static_cast<double>(allPlays)) << "  "
        << UIPanel::SuitDisplayName(s) << "\n";
  }
  out << "\n";

  out << "Money spent per game (purchases and fresh offers): ";
  MinMedianMax(out, spent);
  // The precision holds for the means that follow. Without it a report of no games would keep the
  // header's four digits, as the level table then sets none.
  out << std::setprecision(1) << ", mean "
      << Mean(static_cast<double>(std::accumulate(spent.begin(), spent.end(), int64_t{0})), n) << "\n";
  out << "Per game, mean: " << Mean(purchases, n) << " purchases, " << Mean(sales, n) << " sales, "
      << Mean(discards, n) << " discards, " << Mean(refreshes, n) << " fresh offers, " << Mean(cashOuts, n)
      << " cash-outs, " << Mean(upgrades, n) << " upgrades\n";
  out << "Frames per game: ";
  MinMedianMax(out, frames);
  out << ", mean " << Mean(static_cast<double>(std::accumulate(frames.begin(), frames.end(), uint64_t{0})), n)
      << "\n\n";

  out << "Stuck games (a level that stopped moving): " << stuck << "\n";
  // The index printed is the one GameSeed took, so it leads back to the stuck game's seed.
  for (size_t i = 0; i < games.size(); ++i)
    if (games[i].stuck) out << "  game " << i << ": " << games[i].stuckAt << "\n";
  out << "Plays that scored other than the bot worked out: " << misjudged << "\n";
  out << "Controls the bot meant to press and could not: " << failedClicks << "\n";
  out << "Error lines in the game's log: " << errorLines << "\n";
  for (const std::string& e : report.errors) out << "  " << e << "\n";
  if (timing) {
    // Mean with a count of 1 merely passes the number on; the lower bound on the seconds avoids
    // dividing by zero.
    out << "\nSpeed: " << n << " games in " << std::setprecision(2) << report.seconds << " s, "
        << std::setprecision(1) << Mean(static_cast<double>(n), 1) / std::max(report.seconds, 1e-9)
        << " games per second on one core\n";
  }
  return out.str();
}

}  // namespace sim
