#pragma once

#include "platform/core/Component.h"

// The hand area. Filled in as the hand is built; the flow calls these two.
class PokerTable : public platform::Component {
 public:
  // Shows the table for the next level. Virtual so that the flow's tests can stand in.
  virtual void SwitchTable() {}
  // Called by the flow's deal step; it has no effect in this game.
  virtual void ShowButton() {}
};
