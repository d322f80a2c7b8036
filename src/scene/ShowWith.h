#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class GameObject;
}  // namespace platform

// Shows `follower` exactly while `leader` is shown, every frame: a timed message's backdrop comes
// and goes with the message, which the popup shows and hides by itself.
class ShowWith : public platform::Component {
 public:
  platform::Handle<platform::GameObject> leader;
  platform::Handle<platform::GameObject> follower;

 protected:
  void Update(float deltaTime) override;
};
