#pragma once

#include "cards/Stack.h"
#include "flow/MonoSingleton.h"
#include "platform/core/Handle.h"

// The scoring display. Filled in as the scoring is built; the flow reaches the draw pile through it.
class UIPanel : public MonoSingleton<UIPanel> {
 public:
  platform::Handle<Stack> stack;
};
