#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation_client/Commands.h"
#include "automation_client/GameProcess.h"

namespace probe {

// Plays the game through its automation commands, reading the tree to decide, as a person at the
// table would: buy cards, play the best hand the cards offer, take an upgrade, go on.
class Player : private automation::Commands {
 public:
  // `suitTable` is the hand-type table's text (name, chips, multiplier per line, in hand-type order).
  Player(automation::GameProcess& game, const std::string& suitTable);

  // From the menu into the shop, then cards bought into the hand and the shopping ended: the
  // table in play, its cards wobbling. Returns the hand's size.
  size_t ReachTable(size_t cards);
  // From the menu, level after level until a level is lost (or `maxLevels` are won). Returns the
  // number of levels won. The lost-game panel is left showing.
  int PlayWholeGame(int maxLevels);
  // From the lost-game panel: quit, confirmed. The game ends.
  void Quit();

 private:
  struct Card {
    std::string path;
    int suit = 0, value = 0, chips = 0;
  };
  struct Play {
    std::vector<size_t> cards;
    long total = 0;
  };

  nlohmann::json Do(const nlohmann::json& command) override;
  // From the menu into the shop of a fresh game.
  void Start();
  std::vector<Card> Hand(const nlohmann::json& tree);
  Play Best(const std::vector<Card>& hand);
  // Buys until the best play reaches `target`, the hand is full, or the money runs out.
  void Shop(long target);
  // One step of shopping: the offer's first card bought while the money allows it, else the offer
  // refreshed. False when the money allows neither.
  bool BuyOrRefresh(const nlohmann::json& tree);

  automation::GameProcess& game_;
  std::vector<std::string> suitNames_;
  std::vector<std::array<long, 2>> suitValues_;  // chips, multiplier
};

}  // namespace probe
