#pragma once

#include <cstdint>

#include "platform/core/Component.h"

// The score and target panel. Filled in as the levels are built.
class Jifen : public platform::Component {
 public:
  int32_t HurdleIndex = 1;  // the level number being played, from 1
  int32_t jifen = 0;        // the level total; the scoring display writes it after every play

  // Judges the level. Virtual so that the flow's tests can stand in.
  virtual void JudgeOver() {}
};
