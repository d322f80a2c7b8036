#pragma once

#include "platform/core/Component.h"

// The shop. Filled in as the shop is built; the flow only deals its display.
class Shangdian : public platform::Component {
 public:
  // Deals the shop's display from the draw pile. Virtual so that the flow's tests can stand in.
  virtual void DrawCards() {}
};
