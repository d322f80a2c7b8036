#pragma once

#include "platform/core/Component.h"

// The won-level settlement panel. Filled in as the settlement panels are built.
class JiesuanWin : public platform::Component {
 public:
  // Virtual so that the flow's tests can stand in.
  virtual void JiesuanToJifen() {}
  virtual void MovePanel() {}
};
