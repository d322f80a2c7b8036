#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Widgets.h"

// The score label: follows every total a play announces, and nothing else.
class UIManager : public platform::Component {
 public:
  platform::Handle<platform::Text> scoreText;

  void OnGetPintEvent(int32_t point);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
