#pragma once

#include <cstdint>

#include "platform/core/Event.h"

// The two process-wide events of a game.
class EventHandler {
 public:
  // A play has been scored; the argument is the new level total.
  static platform::Event<int32_t> GetPointEvent;
  // The level ended below its target: the game is lost.
  static platform::Event<> GameOverEvent;

  static void CallGetPointEvent(int32_t point) { GetPointEvent.Invoke(point); }
  static void CallGameOverEvent() { GameOverEvent.Invoke(); }
};
