#pragma once

#include "platform/core/Component.h"

// The discard pile. Filled in as the piles are built.
class Qipaidui : public platform::Component {
 public:
  // Returns the discarded records into the draw pile. Virtual so that the flow's tests can stand in.
  virtual void DiscardQipaidui() {}
};
