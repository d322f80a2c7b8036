#pragma once

#include "platform/core/Component.h"

// The help panel. Filled in as the sliding panels are built.
class HelpPanel : public platform::Component {
 public:
  // Slides the panel in, or back out. Virtual so that the menu's tests can stand in.
  virtual void MovePanel() {}
};
