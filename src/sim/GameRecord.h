#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/Suit.h"

namespace sim {

// What one game of the bot came to, as the simulation report counts it.
struct GameRecord {
  int32_t level = 0;                        // the level the game was lost in
  int32_t total = 0;                        // that level's total, the score the leaderboard keeps
  std::array<int32_t, kSuitCount> plays{};  // plays by hand type
  std::vector<Suit> handTypes;              // the hand type played in each level, from level 1
  std::vector<int32_t> refreshesByLevel;    // fresh offers paid for in each level, from level 1
  int64_t moneySpent = 0;                   // on purchases and fresh offers
  int32_t purchases = 0;
  int32_t sales = 0;
  int32_t discards = 0;
  int32_t refreshes = 0;
  int32_t cashOuts = 0;
  int32_t upgrades = 0;
  int32_t misjudged = 0;     // plays that scored other than the bot worked out
  int32_t failedClicks = 0;  // a control the bot meant to press was not there to press
  bool lost = false;

  bool operator==(const GameRecord&) const = default;
};

}  // namespace sim
