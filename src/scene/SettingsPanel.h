#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class Slider;
}  // namespace platform

// The settings panel: the sound switch and the volume. The scoring display's exit button shows it
// (it is the display's `originalPanel`), so does the menu's settings button; its own close button
// hides it. The two volume buttons step the slider, for fingers and keys that cannot drag it.
class SettingsPanel : public platform::Component {
 public:
  static constexpr float kVolumeStep = 0.1f;

  platform::Handle<platform::Slider> volume;

  void OnClickOpen();
  void OnClickClose();
  void OnClickQuieter();
  void OnClickLouder();
};
