#pragma once

#include "platform/core/Component.h"

// The score and target panel. Filled in as the levels are built.
class Jifen : public platform::Component {
 public:
  // Judges the level. Virtual so that the flow's tests can stand in.
  virtual void JudgeOver() {}
};
