#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/Bot.h"
#include "sim/GameRecord.h"

namespace sim {

struct SimulationOptions {
  int games = 100;
  uint64_t seed = 1;
  // Half the frame rate of play. A movement takes one step per frame at any rate, so only the waits
  // take fewer frames. The pause that ends a movement is still 24 frames, longer than the 21 frames by
  // which a deal outlasts the panel slide it runs beside, so overlapping movements end in the same
  // order as in play and every game is move for move the one it would be at 1/60 s. (At 0.1 s the
  // slide would end first and, as a finished movement empties the tween's events, leave the last
  // dealt cards face down.)
  float frameTime = 1.0f / 30;
  // A level that has not ended after this many frames is stuck: the game is ended and counted.
  uint64_t stuckFrames = 20000;
  Bot::Options bot;
};

struct GameResult {
  GameRecord record;
  uint64_t frames = 0;
  bool stuck = false;
  std::string stuckAt;  // what the game showed when it was ended
  int errorLines = 0;   // error lines beyond those every healthy game writes
};

struct SimulationReport {
  SimulationOptions options;
  std::vector<GameResult> games;
  std::vector<std::string> errors;  // the first few distinct error lines, to say what went wrong
  double seconds = 0;               // wall-clock time of the whole run
};

// Plays `options.games` whole games with the bot, each in a world of its own, without a window and
// without frame pacing. Game i draws its random numbers from a seed made of `options.seed` and i, so
// a run is the same every time. Scores go to a temporary data folder that is removed afterwards.
// The game's resources come from the current resource root.
SimulationReport Simulate(const SimulationOptions& options);

// The report as text. Without `timing` it leaves out the speed, which differs from run to run.
std::string FormatReport(const SimulationReport& report, bool timing = true);

// The seed of game `index` of a run seeded with `seed`.
uint64_t GameSeed(uint64_t seed, uint64_t index);

}  // namespace sim
