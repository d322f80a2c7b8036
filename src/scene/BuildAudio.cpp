#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Widgets.h"
#include "presentation/AudioManager.h"
#include "presentation/Slide.h"
#include "presentation/Togglescript.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

constexpr float kSilence = -80;
constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};
constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
constexpr char kMuteWire = 0;
constexpr char kLabelWire = 0;
constexpr char kVolumeWire = 0;

// The slider is an amplitude from 0 to 1; the mixer counts in decibels.
float SliderToDecibels(float value) {
  return value <= 0 ? kSilence : std::max(kSilence, 20 * std::log10(value));
}
float DecibelsToSlider(float decibels) {
  return decibels <= kSilence ? 0 : std::min(1.0f, std::pow(10.0f, decibels / 20));
}

const char* MuteCaption(bool muted) {
  return muted ? "静音" : "声音";
}

// The mute toggle and the volume slider in the bottom-left corner, over everything but popups
// that are opened later. The toggle is on while the sound is muted, and the slider is hidden then.
// Both reach the audio manager that survives, not the copy this scene brings, which goes at once.
void BuildSoundControls(MainSceneParts& parts) {
  platform::AudioMixer& mixer = parts.world->audio().mixer();
  float decibels = 0;
  mixer.GetFloat("MasterVolume", decibels);
  // A reloaded scene shows the level the player left.
  const bool muted = decibels <= kSilence;

  platform::GameObject& volume = kit::Place(*parts.canvas, "VolumeSlider", {340, 80}, {340, 40}, {0, 0});
  kit::AddImage(volume, "ui/white", {0.1f, 0.1f, 0.1f, 0.8f});
  auto& slider = volume.AddComponent<platform::Slider>();
  slider.SetValue(muted ? 1 : DecibelsToSlider(decibels));
  volume.SetActive(!muted);
  platform::GameObject& fill = kit::Place(volume, "Fill", {0, 0}, {340, 40});
  kit::AddImage(fill, "ui/white", kGold).raycastTarget = false;
  fill.AddComponent<Slide>().slider = slider.handle<platform::Slider>();

  platform::GameObject& switchObject = kit::Place(*parts.canvas, "SoundToggle", {90, 80}, {140, 100}, {0, 0});
  kit::AddImage(switchObject, "ui/button_alt");
  auto& toggle = switchObject.AddComponent<platform::Toggle>();
  toggle.SetIsOn(muted);
  switchObject.AddComponent<Togglescript>().Slider = volume.handle();
  platform::GameObject& labelObject = kit::Place(switchObject, "Text", {0, 0}, {140, 100});
  auto& label = kit::AddText(labelObject, MuteCaption(muted), 40, kCream);

  auto sliderHandle = slider.handle<platform::Slider>();
  auto toggleHandle = toggle.handle<platform::Toggle>();
  auto labelHandle = label.handle<platform::Text>();
  toggle.onValueChanged.Subscribe(
      {&toggle, &kMuteWire},
      [sliderHandle](bool nowMuted) {
        AudioManager* audio = AudioManager::instance.get();
        if (!audio) return;
        audio->ToggleAudio(!nowMuted);
        // Unmuted: back to the level the slider shows, which may be below full.
        if (!nowMuted) audio->mixer().SetFloat("MasterVolume", SliderToDecibels(sliderHandle->value()));
      },
      toggle.handle().life());
  toggle.onValueChanged.Subscribe(
      {&toggle, &kLabelWire}, [labelHandle](bool nowMuted) { labelHandle->text = MuteCaption(nowMuted); },
      toggle.handle().life());
  slider.onValueChanged.Subscribe(
      {&slider, &kVolumeWire},
      [toggleHandle](float value) {
        AudioManager* audio = AudioManager::instance.get();
        if (audio && !toggleHandle->isOn()) audio->mixer().SetFloat("MasterVolume", SliderToDecibels(value));
      },
      slider.handle().life());
}

}  // namespace

// The audio manager sits on a root of its own with its two channels, since it survives scene loads.
void BuildAudio(MainSceneParts& parts) {
  platform::GameObject& root = parts.world->CreateObject("AudioManager");
  auto& audio = root.AddComponent<AudioManager>();
  auto& music = parts.world->CreateObject("BgmMusic", &root).AddComponent<platform::AudioSource>();
  music.loop = true;
  auto& fx = parts.world->CreateObject("Fx", &root).AddComponent<platform::AudioSource>();
  audio.bgmMusic = music.handle<platform::AudioSource>();
  audio.fx = fx.handle<platform::AudioSource>();
  audio.bgmClip = platform::Resources::LoadClip("audio/bgm");
  audio.clickButton = platform::Resources::LoadClip("audio/click_button");
  audio.clickCard = platform::Resources::LoadClip("audio/click_card");
  audio.deadClip = platform::Resources::LoadClip("audio/game_over");

  BuildSoundControls(parts);
}

}  // namespace scene
