#pragma once

#include <cstdint>

#include "platform/core/Component.h"

// The draw pile. Filled in as the piles are built; the flow shuffles it and reads its count.
class Stack : public platform::Component {
 public:
  int32_t stackCount = 52;

  // Virtual so that the flow's tests can stand in.
  virtual void Shuffle() {}
};
