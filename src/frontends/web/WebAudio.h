#pragma once

#include "platform/audio/Audio.h"

namespace webfront {

// Sound through the page's Web Audio. Whether a voice is playing follows the simulated clock, as
// the silent back end keeps it, so the game sees the same answers with or without sound (the
// page may not make any before the first tap, and makes none while hidden).
class WebAudio final : public platform::SilentAudio {
 public:
  void DestroyVoice(int voice) override;
  void Play(int voice, const platform::AudioClip& clip, bool loop) override;
  void Stop(int voice) override;
  void SetMasterGain(float gain) override;
};

}  // namespace webfront
