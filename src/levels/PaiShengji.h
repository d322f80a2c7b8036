#pragma once

#include "platform/core/Component.h"

// The card upgrade panel. Filled in as the upgrade panel is built.
class PaiShengji : public platform::Component {
 public:
  // Virtual so that the flow's tests can stand in.
  virtual void MovePanel() {}
  virtual void Fapai() {}
};
