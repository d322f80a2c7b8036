#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The steps of a level. The values are stored and compared as integers.
enum class State : int32_t {
  None = 0,         // no game is running; the menu starts one only from here
  Shangdian = 1,    // deal the shop's display
  ShowTable = 2,    // show the table for the next level
  Deal = 3,         // the hand is ready again; go over to play
  Play = 4,         // the player acts
  Calculate = 5,    // count the played cards one by one
  Buff = 6,         // no step of its own
  Mask = 7,         // no step of its own
  Discard = 8,      // move the counted cards to the discard pile
  Waiting = 9,      // parked: a step is under way and requests the next state itself
  NextTo = 10,      // judge the level
  Paishengji = 11,  // open the upgrade panel and deal into it
  Success = 12,     // show the won-level panel
  Failed = 13,      // show the lost-game panel
  Payout = 14,      // no step of its own
  Shop = 15,        // no step of its own
};

inline constexpr int kStateCount = 16;

// The code names, as the automation protocol and the tree dump show them.
inline constexpr std::array<std::string_view, kStateCount> kStateNames = {
    "None",    "Shangdian", "ShowTable", "Deal",       "Play",    "Calculate", "Buff",   "Mask",
    "Discard", "Waiting",   "NextTo",    "Paishengji", "Success", "Failed",    "Payout", "Shop"};

inline std::string_view StateName(State s) {
  const auto i = static_cast<int32_t>(s);
  return i >= 0 && i < kStateCount ? kStateNames[static_cast<size_t>(i)] : std::string_view{"?"};
}
