#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Widgets.h"

class Poker;
class Qipaidui;

// The hand area. Filled in as the hand is built; the flow calls SwitchTable and ShowButton, a hand
// card's sell button calls SellPoker.
class PokerTable : public platform::Component {
 public:
  platform::Handle<Qipaidui> qipaidui;
  platform::Handle<platform::Text> PokerCount;  // "havingCount/maxCount"
  int32_t havingCount = 0;                      // always the length of handCards
  int32_t maxCount = 6;
  std::vector<platform::Handle<Poker>> handCards;  // left to right

  // Shows the table for the next level. Virtual so that the flow's tests can stand in.
  virtual void SwitchTable() {}
  // Called by the flow's deal step; it has no effect in this game.
  virtual void ShowButton() {}
  void RefreshCount();
  // Sells `poker` if it is in the hand: credits its buy price less 1 (not the price shown on the
  // card), puts its record on the discard pile and destroys it.
  void SellPoker(platform::Handle<Poker> poker);
};
