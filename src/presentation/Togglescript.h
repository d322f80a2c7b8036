#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

// Hides an object (a slider) while the toggle on its own object is on, every frame, whatever else
// showed it.
class Togglescript : public platform::Component {
 public:
  platform::Handle<platform::Toggle> toggle;  // taken from the own object at start
  platform::Handle<platform::GameObject> Slider;

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};
