#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class AudioMixer;
}

// The game's sound: a music channel and one effects channel. It lives for the whole run; copies
// a reloaded scene brings destroy themselves.
class AudioManager : public platform::Component {
 public:
  static platform::Handle<AudioManager> instance;

  platform::ClipRef bgmClip;
  platform::ClipRef clickButton;  // clip 0
  platform::ClipRef clickCard;    // clip 1
  platform::ClipRef deadClip;
  platform::Handle<platform::AudioSource> bgmMusic;
  platform::Handle<platform::AudioSource> fx;

  // The mixer whose "MasterVolume" is the master level: the world's one.
  platform::AudioMixer& mixer() const;

  // Selects the effects clip: 0 the button click, 1 the card click; any other number keeps the
  // current one. Does not play.
  void SetClip(int type);
  // Plays the effects channel from the start of its clip, cutting off what it was playing.
  void PlayFx();
  // Starts the music unless it is already playing.
  void PlayMusic();
  // Full level (0 dB) when on, silence (-80 dB) when off, for music and effects together.
  void ToggleAudio(bool isOn);
  // The game is lost: the game-over sound on the effects channel; the music goes on.
  void OnGameOverEvent();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsInstance() const { return instance.get() == this; }
};
