#pragma once

#include <array>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class AudioMixer;
}

// The short sounds that follow the game's numbers. Each has a channel of its own, so that a cue
// never cuts off a click or another cue that comes in the same moment (a purchase clicks and pays).
enum class Cue { Chip, MoneyIn, MoneyOut, LevelWon, Upgrade };
inline constexpr int kCueCount = 5;

// The game's sound: a music channel, one effects channel, and a channel for each cue. It lives for the whole
// run; copies a reloaded scene brings destroy themselves.
class AudioManager : public platform::Component {
 public:
  static platform::Handle<AudioManager> instance;

  platform::ClipRef bgmClip;
  platform::ClipRef clickButton;  // clip 0
  platform::ClipRef clickCard;    // clip 1
  platform::ClipRef deadClip;
  platform::Handle<platform::AudioSource> bgmMusic;
  platform::Handle<platform::AudioSource> fx;
  std::array<platform::ClipRef, kCueCount> cueClips;  // by Cue
  std::array<platform::Handle<platform::AudioSource>, kCueCount> cues;

  // The mixer whose "MasterVolume" is the master level: the world's one.
  platform::AudioMixer& mixer() const;

  // Selects the effects clip: 0 the button click, 1 the card click; any other number keeps the
  // current one. Does not play.
  void SetClip(int type);
  // Plays the effects channel from the start of its clip, cutting off what it was playing.
  void PlayFx();
  // Plays `cue` from its start on its own channel; nothing when the scene gave it no channel.
  void PlayCue(Cue cue);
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
