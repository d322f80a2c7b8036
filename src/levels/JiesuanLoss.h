#pragma once

#include "platform/core/Component.h"

// The lost-game settlement panel. Filled in as the settlement panels are built.
class JiesuanLoss : public platform::Component {
 public:
  // Virtual so that the flow's tests can stand in.
  virtual void JiesuanToJifen() {}
  virtual void MovePanel() {}
};
