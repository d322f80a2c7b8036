#pragma once

#include <any>

#include "platform/core/Component.h"

// The played-cards area. Filled in as the scoring sequence is built.
class SettleTable : public platform::Component {
 public:
  // Whatever the last flow request carried; every request carries nothing and nobody reads it.
  std::any data;

  // Virtual so that the flow's tests can stand in.
  virtual void Calculate() {}
  virtual void Discard() {}
};
