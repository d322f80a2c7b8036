/*
 * Keeps one sound component alive across scenes and plays clips through its sources. Awake settles
 * which copy is the instance, and OnEnable relies on that to subscribe that copy alone. Clicks and
 * the game-over sound share the fx source and its clip, while cues have sources of their own.
 */
#include "presentation/AudioManager.h"

#include "flow/EventHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/util/Statics.h"

platform::Handle<AudioManager> AudioManager::instance;

namespace {

const platform::StaticReset kReset([] { AudioManager::instance.reset(); });

constexpr float kFullLevel = 0;
constexpr float kSilence = -80;

}  // namespace

void AudioManager::Awake() {
  if (instance.alive()) {
    // A copy brought by a reloaded scene. It goes at the end of this frame, and must not start a
    // second copy of the music over the survivor's in the meantime.
    world().Destroy(gameObject());
    return;
  }
  instance = handle<AudioManager>();
  world().DontDestroyOnLoad(gameObject());
  bgmMusic->clip = bgmClip;
  PlayMusic();
}

void AudioManager::OnEnable() {
  // A surplus copy must not listen, or one lost game would be answered twice.
  if (!IsInstance()) return;
  EventHandler::GameOverEvent.Subscribe<&AudioManager::OnGameOverEvent>(*this);
}

void AudioManager::OnDisable() {
  EventHandler::GameOverEvent.Unsubscribe<&AudioManager::OnGameOverEvent>(*this);
}

platform::AudioMixer& AudioManager::mixer() const {
  return world().audio().mixer();
}

// The choice lasts until the next one, and the game-over sound replaces it too, so select a clip
// before each PlayFx.
void AudioManager::SetClip(int type) {
  if (type == 0) {
    fx->clip = clickButton;
  } else if (type == 1) {
    fx->clip = clickCard;
  }
}

void AudioManager::PlayFx() {
  fx->Play();
}

void AudioManager::PlayCue(Cue cue) {
  // The enum's order is the index into both arrays: Upgrade is 4, the last slot of five. A new cue
  // needs kCueCount raised, or at() throws.
  const auto i = static_cast<size_t>(cue);
  platform::AudioSource* channel = cues.at(i).get();
  if (!channel) return;
  channel->clip = cueClips.at(i);
  channel->Play();
}

void AudioManager::PlayMusic() {
  if (!bgmMusic->isPlaying()) bgmMusic->Play();
}

void AudioManager::ToggleAudio(bool isOn) {
  // Only the level changes, so the music keeps running while silent.
  mixer().SetFloat("MasterVolume", isOn ? kFullLevel : kSilence);
}

void AudioManager::OnGameOverEvent() {
  fx->clip = deadClip;
  fx->Play();
}
