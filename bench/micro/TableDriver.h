#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "GameWorld.h"
#include "frontends/headless/HeadlessRunner.h"

namespace bench {

// Plays the game up to the table through its own buttons and automation commands, as a player
// (or a test) would: start, buy cards into the hand, end the shopping. Then keeps a movement
// going on demand: the hand sorted by number, every card taking all its steps.
class TableDriver {
 public:
  explicit TableDriver(GameWorld& game);

  // Returns the number of cards in the hand once the table is reached.
  size_t ReachTable();
  // Whether a movement started by StartMovement is still running.
  bool moving() const;
  void StartMovement();

 private:
  nlohmann::json Do(const nlohmann::json& command);
  nlohmann::json Tree();
  static const nlohmann::json* Fields(const nlohmann::json& tree, const std::string& type);

  GameWorld& game_;
  headless::HeadlessRunner runner_;
  size_t idleRoutines_ = 0;
};

}  // namespace bench
