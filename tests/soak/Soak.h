#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "soak/Watch.h"

namespace soak {

struct Options {
  std::vector<uint64_t> seeds = {1};
  uint64_t frames = 5000;  // per seed
  float frameTime = 1.0f / 60;
  Watch::Options watch;
  // Each seed keeps its data (the leaderboard) in a folder of its own under this one.
  std::filesystem::path dataRoot;
  // Error lines a healthy run writes; every other error line is a failure.
  std::function<bool(const std::string&)> expectedError;
};

struct Failure {
  uint64_t seed = 0;
  uint64_t frame = 0;  // frames of the seed's run stepped when it was found
  std::string what;
  std::vector<std::string> actions;  // the last actions before it, oldest first
};

struct Report {
  uint64_t seeds = 0;
  uint64_t frames = 0;
  uint64_t actions = 0;
  uint64_t checks = 0;    // the books after every action and frame, the progress rules after every frame
  uint64_t worlds = 0;    // starts of the game, as a process starts it
  uint64_t restarts = 0;  // new games through the video
  uint64_t levelsWon = 0;
  uint64_t gamesLost = 0;
  std::map<std::string, uint64_t> taps;  // by button listener; cards as "card"
  uint64_t failureCount = 0;
  std::vector<Failure> failures;  // the first few
  double seconds = 0;
};

// Plays each seed for `frames` frames at full speed with the monkey (Monkey.h), checking the books
// (Ledger.h) after every action and frame and the progress rules (Watch.h) after every frame. A run
// of one seed is the same every time: a failure is found again by running its seed up to its frame.
// After a failure, and when the game quits itself, the seed goes on in a fresh world, as a player
// starts the game again.
Report Run(const Options& options);

// The figures, and each kind of failure with the actions that led to it (or every failure so).
std::string Format(const Report& report, bool everyFailure = false);

}  // namespace soak
