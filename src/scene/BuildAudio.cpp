#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Widgets.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageSwitch.h"
#include "presentation/Slide.h"
#include "presentation/Texts.h"
#include "presentation/Togglescript.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"
#include "scene/SettingsPanel.h"

namespace scene {
namespace {

constexpr float kSilence = -80;
using look::kCream;
using look::kGold;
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
  return muted ? "声音：关" : "声音：开";
}

// The settings panel: the mute toggle and the volume slider with a step button at each end. It is
// hidden until the scoring display's exit button or the menu's settings button shows it, and it is
// built last, over everything. The toggle is on while the sound is muted, and the slider is hidden
// then. Both reach the audio manager that survives, not the copy this scene brings, which goes at
// once.
void BuildSettings(MainSceneParts& parts) {
  platform::AudioMixer& mixer = parts.world->audio().mixer();
  float decibels = 0;
  mixer.GetFloat("MasterVolume", decibels);
  // A reloaded scene shows the level the player left.
  const bool muted = decibels <= kSilence;

  platform::GameObject& panel = look::SolidPanel(*parts.canvas, "Settings", {0, 40}, {820, 760});
  look::AddShade(panel, {0, 40});
  auto& settings = panel.AddComponent<SettingsPanel>();
  parts.settings = settings.handle<SettingsPanel>();
  kit::AddText(kit::Place(panel, "Title", {0, 290}, {700, 100}), "设置", 72, kGold);

  platform::GameObject& switchObject = kit::Place(panel, "SoundToggle", {0, 130}, {300, 110});
  kit::AddImage(switchObject, "ui/button_alt");
  auto& toggle = switchObject.AddComponent<platform::Toggle>();
  toggle.SetIsOn(muted);
  platform::GameObject& labelObject = kit::Place(switchObject, "Text", {0, 0}, {300, 110});
  auto& label = kit::AddText(labelObject, MuteCaption(muted), 46, kCream);

  kit::AddText(kit::Place(panel, "VolumeTitle", {0, 10}, {500, 50}), "音量", 36, kCream);
  platform::GameObject& volume = kit::Place(panel, "VolumeSlider", {0, -70}, {400, 56});
  kit::AddImage(volume, "ui/white", {0.1f, 0.1f, 0.1f, 0.8f});
  auto& slider = volume.AddComponent<platform::Slider>();
  slider.SetValue(muted ? 1 : DecibelsToSlider(decibels));
  volume.SetActive(!muted);
  platform::GameObject& fill = kit::Place(volume, "Fill", {0, 0}, {400, 56});
  kit::AddImage(fill, "ui/white", kGold).raycastTarget = false;
  fill.AddComponent<Slide>().slider = slider.handle<platform::Slider>();
  settings.volume = slider.handle<platform::Slider>();
  // On the slider, so they hide with it while the sound is muted.
  platform::Button& quieter = kit::AddButton(volume, "Quieter", {-270, 0}, {110, 96}, "−", "ui/button_alt");
  quieter.gameObject().FindChild("Text")->GetComponent<platform::Text>()->fontSize = 64;
  platform::OnClick(quieter, parts.settings, &SettingsPanel::OnClickQuieter, "SettingsPanel.OnClickQuieter");
  platform::Button& louder = kit::AddButton(volume, "Louder", {270, 0}, {110, 96}, "+", "ui/button_alt");
  louder.gameObject().FindChild("Text")->GetComponent<platform::Text>()->fontSize = 64;
  platform::OnClick(louder, parts.settings, &SettingsPanel::OnClickLouder, "SettingsPanel.OnClickLouder");
  switchObject.AddComponent<Togglescript>().Slider = volume.handle();

  // Its caption names the language shown, in that language; it sits between the volume buttons
  // (down to -118) and the close button (from -210).
  auto& language = panel.AddComponent<LanguageSwitch>();
  platform::Button& languageButton =
      kit::AddButton(panel, "Language", {0, -166}, {460, 72}, "语言：中文", "ui/button_alt");
  platform::OnClick(languageButton, language.handle<LanguageSwitch>(), &LanguageSwitch::OnClickLanguage,
                    "LanguageSwitch.OnClickLanguage");

  platform::Button& close = kit::AddButton(panel, "Close", {0, -270}, {360, 120}, "关闭");
  platform::OnClick(close, parts.settings, &SettingsPanel::OnClickClose, "SettingsPanel.OnClickClose");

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
      {&toggle, &kLabelWire},
      [labelHandle](bool nowMuted) { labelHandle->text = Texts::Tr(MuteCaption(nowMuted)); },
      toggle.handle().life());
  slider.onValueChanged.Subscribe(
      {&slider, &kVolumeWire},
      [toggleHandle](float value) {
        AudioManager* audio = AudioManager::instance.get();
        if (audio && !toggleHandle->isOn()) audio->mixer().SetFloat("MasterVolume", SliderToDecibels(value));
      },
      slider.handle().life());
  panel.SetActive(false);
}

}  // namespace

// The audio manager sits on a root of its own with its two channels, since it survives scene loads;
// its controls are on the settings panel.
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

  BuildSettings(parts);
}

}  // namespace scene
