#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class Text;
}  // namespace platform

// The plays and discards left, beside the play and discard buttons. The scoring display keeps the
// two counts without showing them; this reads them from the live display every frame (a reloaded
// scene's labels belong to the display that survives the reload).
class TimesLabels : public platform::Component {
 public:
  platform::Handle<platform::Text> plays;
  platform::Handle<platform::Text> discards;

 protected:
  void Update(float deltaTime) override;

 private:
  int32_t shownPlays_ = -1;
  int32_t shownDiscards_ = -1;
};
