#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

// Makes the image on its own object fill as far as a slider's value, every frame.
class Slide : public platform::Component {
 public:
  platform::Handle<platform::Image> Filler;  // taken from the own object at start
  platform::Handle<platform::Slider> slider;

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};
