#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation_client/GameProcess.h"

namespace faults {

// What a run of the game's executable did when played as a cautious player would.
struct Played {
  int exitCode = -1;
  std::vector<nlohmann::json> log;  // every line the game wrote, {"level","text"}, in order
  bool dealt = false;               // a shop offer came up
  bool lost = false;                // the lost-game panel came up
  int32_t total = 0;                // the level total of the lost game
};

// Starts the game (headless, as `args` say), and from the menu on buys the first card of each
// offer, plays it alone and takes the first upgrade, until the game is lost, no offer comes up,
// or a few levels have gone by. Then ends the run.
Played PlayToALoss(const std::vector<std::string>& args,
                   const automation::GameProcess::Environment& env = {});

// Plays each of `games`, started and at the menu, as PlayToALoss does, in step with each
// other: every command goes to each game still playing before any reply is read, so games that
// lose at the same level save their scores at the same moment. Ends every run.
std::vector<Played> PlayTogether(const std::vector<automation::GameProcess*>& games);

// True when a line of `played.log`, at any level, contains `fragment`.
bool Logged(const Played& played, const std::string& fragment);

}  // namespace faults
