#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Widgets.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageSwitch.h"
#include "presentation/Slide.h"
#include "presentation/Texts.h"
#include "presentation/Togglescript.h"
#include "records/PlayerSettings.h"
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

// Over the whole settings panel, hiding its controls while it asks.
void BuildBackToMenuConfirmation(platform::GameObject& panel,
                                 const platform::Handle<SettingsPanel>& settings) {
  platform::GameObject& confirm = look::SolidPanel(panel, "BackToMenuConfirm", {0, 0}, {820, 880});
  kit::AddText(kit::Place(confirm, "Question", {0, 150}, {740, 100}), "确定要回到主菜单吗？", 56, kCream);
  settings->confirmNote =
      kit::AddText(kit::Place(confirm, "Note", {0, 50}, {740, 60}), "", 38, kCream).handle<platform::Text>();
  platform::Button& yes = kit::AddButton(confirm, "Queding", {-190, -120}, {300, 130}, "确定");
  platform::OnClick(yes, settings, &SettingsPanel::OnClickConfirmBack, "SettingsPanel.OnClickConfirmBack");
  platform::UsableWhen<&SettingsPanel::CanAnswer>(yes, settings);
  platform::Button& no = kit::AddButton(confirm, "Quxiao", {190, -120}, {300, 130}, "取消", "ui/button_alt");
  platform::OnClick(no, settings, &SettingsPanel::OnClickCancelBack, "SettingsPanel.OnClickCancelBack");
  settings->confirm = confirm.handle();
  confirm.SetActive(false);
}

// The settings panel: the mute toggle and the volume slider with a step button at each end. It is
// hidden until the scoring display's exit button or the menu's settings button shows it, and it is
// built last, over everything. The toggle is on while the sound is muted, and the slider is hidden
// then. Both reach the audio manager that survives, not the copy this scene brings, which goes at
// once.
void BuildSettings(MainSceneParts& parts) {
  platform::AudioMixer& mixer = parts.world->audio().mixer();
  // The stored sound is applied at start, before the first survivor of the audio manager wakes; a
  // reloaded scene shows the level the player left, which the mixer keeps, and while muted the
  // level to come back to, which the file keeps.
  const PlayerSettings::Sound stored = PlayerSettings::ReadSound();
  if (!AudioManager::instance.alive())
    mixer.SetFloat("MasterVolume", stored.muted ? kSilence : SliderToDecibels(stored.volume));
  float decibels = 0;
  mixer.GetFloat("MasterVolume", decibels);
  const bool muted = decibels <= kSilence;

  // Taller below than the sound alone needs: the way back to the menu sits under the volume.
  platform::GameObject& panel = look::SolidPanel(*parts.canvas, "Settings", {0, -20}, {820, 880});
  look::AddShade(panel, {0, -20});
  auto& settings = panel.AddComponent<SettingsPanel>();
  parts.settings = settings.handle<SettingsPanel>();
  kit::AddText(kit::Place(panel, "Title", {0, 350}, {700, 100}), "设置", 72, kGold);

  platform::GameObject& switchObject = kit::Place(panel, "SoundToggle", {0, 215}, {300, 110});
  kit::AddImage(switchObject, "ui/button_alt");
  auto& toggle = switchObject.AddComponent<platform::Toggle>();
  toggle.SetIsOn(muted);
  settings.mute = toggle.handle<platform::Toggle>();
  platform::GameObject& labelObject = kit::Place(switchObject, "Text", {0, 0}, {300, 110});
  auto& label = kit::AddText(labelObject, MuteCaption(muted), 46, kCream);

  platform::GameObject& volume = kit::Place(panel, "VolumeSlider", {0, 30}, {400, 56});
  // On the slider, so that it hides with it while the sound is muted, leaving no title over nothing.
  kit::AddText(kit::Place(volume, "VolumeTitle", {0, 80}, {500, 50}), "音量", 36, kCream).raycastTarget =
      false;
  kit::AddImage(volume, "ui/white", {0.1f, 0.1f, 0.1f, 0.8f});
  auto& slider = volume.AddComponent<platform::Slider>();
  slider.SetValue(muted ? stored.volume : DecibelsToSlider(decibels));
  volume.SetActive(!muted);
  platform::GameObject& fill = kit::Place(volume, "Fill", {0, 0}, {400, 56});
  kit::AddImage(fill, "ui/white", kGold).raycastTarget = false;
  fill.AddComponent<Slide>().slider = slider.handle<platform::Slider>();
  settings.volume = slider.handle<platform::Slider>();
  settings.saved = {slider.value(), muted};
  // On the slider, so they hide with it while the sound is muted.
  platform::Button& quieter = kit::AddButton(volume, "Quieter", {-270, 0}, {110, 96}, "−", "ui/button_alt");
  quieter.gameObject().FindChild("Text")->GetComponent<platform::Text>()->fontSize = 64;
  platform::OnClick(quieter, parts.settings, &SettingsPanel::OnClickQuieter, "SettingsPanel.OnClickQuieter");
  platform::Button& louder = kit::AddButton(volume, "Louder", {270, 0}, {110, 96}, "+", "ui/button_alt");
  louder.gameObject().FindChild("Text")->GetComponent<platform::Text>()->fontSize = 64;
  platform::OnClick(louder, parts.settings, &SettingsPanel::OnClickLouder, "SettingsPanel.OnClickLouder");
  switchObject.AddComponent<Togglescript>().Slider = volume.handle();

  platform::Button& back =
      kit::AddButton(panel, "BackToMenu", {0, -220}, {420, 120}, "回到主菜单", "ui/button_alt");
  platform::OnClick(back, parts.settings, &SettingsPanel::OnClickBackToMenu,
                    "SettingsPanel.OnClickBackToMenu");
  settings.backToMenu = back.gameObject().handle();
  if (parts.menuObject) settings.menu = parts.menuObject->handle();

  // Its caption names the language shown, in that language; as tall as the volume buttons, it sits
  // between them (down to -18) and the way back to the menu (from -160).
  auto& language = panel.AddComponent<LanguageSwitch>();
  platform::Button& languageButton =
      kit::AddButton(panel, "Language", {0, -90}, {460, 96}, "语言：中文", "ui/button_alt");
  platform::OnClick(languageButton, language.handle<LanguageSwitch>(), &LanguageSwitch::OnClickLanguage,
                    "LanguageSwitch.OnClickLanguage");

  platform::Button& close = kit::AddButton(panel, "Close", {0, -365}, {360, 120}, "关闭");
  platform::OnClick(close, parts.settings, &SettingsPanel::OnClickClose, "SettingsPanel.OnClickClose");
  BuildBackToMenuConfirmation(panel, parts.settings);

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
  // In Cue order.
  const std::array<const char*, kCueCount> cueNames = {"chip", "money_in", "money_out", "level_won",
                                                       "upgrade"};
  for (size_t i = 0; i < cueNames.size(); ++i) {
    const std::string name = cueNames[i];
    auto& channel = parts.world->CreateObject("Cue_" + name, &root).AddComponent<platform::AudioSource>();
    audio.cues[i] = channel.handle<platform::AudioSource>();
    audio.cueClips[i] = platform::Resources::LoadClip("audio/" + name);
  }

  BuildSettings(parts);
}

}  // namespace scene
