/*
 * Checks the game's sound by counting plays and reading the gain on a silent backend, so nothing
 * has to be heard. The fixture builds the sound objects as a named scene that tests can load
 * again, which is how they check what outlives a reload. Tests act through the audio manager, the
 * game-over event, the click helpers or the on-screen controls, then compare the backend's
 * per-clip counts, the mixer's decibels and the resulting master gain. Controls that follow the
 * sound state are checked after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "flow/EventHandler.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Widgets.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonSound.h"
#include "scene/MainSceneParts.h"

using platform::LogLevel;

namespace {

// The audio manager and the sound controls as the Main scene builds them, over a bare canvas.
class AudioTest : public GameTest {
 protected:
  // The base set-up must run first, because the scene is registered on its world. Registering
  // under a name, instead of building the objects directly, lets a test call LoadSceneNow("Audio")
  // again and get a second set of them.
  void SetUp() override {
    GameTest::SetUp();
    world->RegisterScene("Audio", [](platform::World& w) {
      scene::MainSceneParts parts;
      parts.world = &w;
      platform::GameObject& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<platform::Canvas>();
      parts.canvas = &canvas;
      scene::BuildAudio(parts);
    });
    world->LoadSceneNow("Audio");
    Step();
  }

  // The cast is to a reference, so any other kind of backend throws std::bad_cast here instead of
  // giving false counts.
  platform::SilentAudio& Backend() { return dynamic_cast<platform::SilentAudio&>(world->audio().backend()); }
  int Plays(const std::string& clip) {
    const auto it = Backend().plays().find(clip);
    return it == Backend().plays().end() ? 0 : it->second;
  }
  int AllPlays() {
    int n = 0;
    for (const auto& [clip, count] : Backend().plays()) n += count;
    return n;
  }
  float MasterDecibels() {
    // GetFloat's result is not checked. The start value 1 is neither the 0 nor the -80 that tests
    // expect, so a value left unwritten fails the comparison.
    float db = 1;
    world->audio().mixer().GetFloat("MasterVolume", db);
    return db;
  }
  int Roots(const std::string& name) const {
    return static_cast<int>(std::count_if(world->roots().begin(), world->roots().end(),
                                          [&](const auto& root) { return root->name() == name; }));
  }
  // Dereferences the current instance, so it must not be called once the manager has been
  // destroyed.
  AudioManager& Audio() { return *AudioManager::instance; }
  std::string FxClip() { return Audio().fx->clip ? Audio().fx->clip->name : ""; }
  template <class T>
  T& At(const char* path) {
    // Throws on a wrong path or a missing component, which fails the test with the path in the
    // message instead of dereferencing null.
    platform::GameObject* object = world->FindByPath(path);
    if (!object || !object->GetComponent<T>()) throw std::runtime_error(std::string("nothing at ") + path);
    return *object->GetComponent<T>();
  }
};

TEST_F(AudioTest, TheMusicStartsOnceAndRunsOnThroughReloads) {
  EXPECT_EQ(Plays("audio/bgm"), 1);
  EXPECT_TRUE(Audio().bgmMusic->isPlaying());
  Audio().PlayMusic();
  EXPECT_EQ(Plays("audio/bgm"), 1) << "already playing: not restarted";

  AudioManager* first = &Audio();
  int roots = 0;
  world->sceneLoaded.Subscribe({this, nullptr}, [&](const platform::SceneInfo&, platform::LoadSceneMode) {
    roots = Roots("AudioManager");
    EventHandler::CallGameOverEvent();  // raised while the copy the reload brought is still there
  });
  world->LoadSceneNow("Audio");
  // The handler counted during the load, while the surviving manager and the new copy were both
  // roots. Once LoadSceneNow has returned, one is left.
  EXPECT_EQ(roots, 2);
  EXPECT_EQ(Plays("audio/game_over"), 1) << "only the surviving manager answers";
  EXPECT_EQ(Roots("AudioManager"), 1);
  EXPECT_EQ(AudioManager::instance.get(), first);
  EXPECT_EQ(Plays("audio/bgm"), 1) << "the copy did not start the music over";
  Step();
  EXPECT_TRUE(first->bgmMusic->isPlaying());
  EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

// One row of the effects table: the index given to SetClip, and the clip that must then be both
// selected and played.
struct FxStep {
  std::optional<int> clip;  // none: the game is lost
  const char* plays;
};

TEST_F(AudioTest, TheEffectsChannelPlaysTheLastSelectedClip) {
  const int before = AllPlays();
  Audio().SetClip(0);
  EXPECT_EQ(AllPlays(), before) << "selecting does not play";

  // The rows run in order on one manager, and some depend on the row before. An index with no clip
  // of its own keeps the selection: -1 after 0 plays click_button again, and 7 after the loss
  // plays game_over again.
  const std::vector<FxStep> steps = {
      {1, "audio/click_card"},           {2, "audio/click_card"},
      {0, "audio/click_button"},         {-1, "audio/click_button"},
      {std::nullopt, "audio/game_over"}, {7, "audio/game_over"},  // the game-over sound stays selected
      {1, "audio/click_card"},
  };
  for (const FxStep& s : steps) {
    SCOPED_TRACE(s.clip ? std::to_string(*s.clip) : "game over");
    // Counts are taken before each action because clips recur: click_card goes to 1 in the first
    // row and 2 in the second. The total must also rise by exactly one, which rules out a second
    // clip sounding alongside.
    const int expected = Plays(s.plays) + 1;
    const int all = AllPlays() + 1;
    if (s.clip) {
      Audio().SetClip(*s.clip);
      Audio().PlayFx();
    } else {
      EventHandler::CallGameOverEvent();
    }
    EXPECT_EQ(FxClip(), s.plays);
    EXPECT_EQ(Plays(s.plays), expected);
    EXPECT_EQ(AllPlays(), all) << "one play on the one effects channel";
  }
  EXPECT_EQ(Plays("audio/bgm"), 1) << "the music goes on";
}

TEST_F(AudioTest, ToggleAudioSilencesAndRestoresEverythingThroughTheMixer) {
  for (bool on : {false, true, false, true}) {
    Audio().ToggleAudio(on);
    // As a plain conversion -80 dB would still be a gain of 0.0001, but muting must reach the
    // backend as exactly 0.
    EXPECT_EQ(MasterDecibels(), on ? 0.0f : -80.0f);
    EXPECT_EQ(Backend().masterGain(), on ? 1.0f : 0.0f);
  }
}

TEST_F(AudioTest, ButtonAndCardSoundsGoThroughTheLiveManagerOnly) {
  PlayButtonClick();
  PlayCardClick();
  PlayButtonClick();
  EXPECT_EQ(Plays("audio/click_button"), 2);
  EXPECT_EQ(Plays("audio/click_card"), 1);
  EXPECT_EQ(FxClip(), "audio/click_button");

  world->Destroy(Audio().gameObject());
  Step();
  // With the manager gone, only the backend's counts are read from here on; Audio() and FxClip()
  // need a live instance.
  const int all = AllPlays();
  PlayButtonClick();
  PlayCardClick();
  EXPECT_EQ(AllPlays(), all);
  EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(AudioTest, TheMuteToggleHidesTheVolumeSliderEveryFrameAndTheSliderSetsTheLevel) {
  auto& toggle = At<platform::Toggle>("Canvas/Settings/SoundToggle");
  auto& slider = At<platform::Slider>("Canvas/Settings/VolumeSlider");
  auto& fill = At<platform::Image>("Canvas/Settings/VolumeSlider/Fill");
  auto& caption = At<platform::Text>("Canvas/Settings/SoundToggle/Text");
  platform::GameObject& sliderObject = slider.gameObject();
  platform::GameObject& panel = *world->FindByPath("Canvas/Settings");
  EXPECT_FALSE(panel.activeSelf()) << "the settings panel waits to be opened";
  panel.SetActive(true);
  // The toggle being on means muted, the reverse of ToggleAudio's argument.
  ASSERT_FALSE(toggle.isOn());
  EXPECT_TRUE(sliderObject.activeSelf());
  EXPECT_EQ(caption.text, "声音：开");

  slider.SetValue(0.25f);
  // 0.25 is about -12.04 dB, so a trip through the mixer's decibels need not return it exactly;
  // hence the tolerance.
  EXPECT_NEAR(Backend().masterGain(), 0.25f, 1e-4);
  Step();
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.25f);

  toggle.OnPointerClick({});  // mute
  EXPECT_EQ(MasterDecibels(), -80.0f);
  EXPECT_EQ(Backend().masterGain(), 0.0f);
  EXPECT_EQ(caption.text, "声音：关");
  Step();
  EXPECT_FALSE(sliderObject.activeSelf());
  sliderObject.SetActive(true);  // whatever shows it, the next frame hides it again
  Step();
  EXPECT_FALSE(sliderObject.activeSelf());

  toggle.OnPointerClick({});  // unmute: back to the slider's level
  EXPECT_NEAR(Backend().masterGain(), 0.25f, 1e-4);
  Step();
  EXPECT_TRUE(sliderObject.activeSelf());
  sliderObject.SetActive(false);
  Step();
  EXPECT_TRUE(sliderObject.activeSelf());
  // The step buttons beside the slider, for fingers and keys.
  world->FindByPath("Canvas/Settings/VolumeSlider/Louder")->GetComponent<platform::Button>()->Click();
  // One press moves the level by 0.1: from 0.25 to 0.35, and back with the other button.
  EXPECT_NEAR(Backend().masterGain(), 0.35f, 1e-4);
  world->FindByPath("Canvas/Settings/VolumeSlider/Quieter")->GetComponent<platform::Button>()->Click();
  EXPECT_NEAR(Backend().masterGain(), 0.25f, 1e-4);

  // A reloaded scene's controls show the level the player left, and reach the surviving manager.
  world->LoadSceneNow("Audio");
  Step();
  world->FindByPath("Canvas/Settings")->SetActive(true);
  // The earlier references belong to the scene before the reload, so the controls are looked up
  // again by path.
  auto& newToggle = At<platform::Toggle>("Canvas/Settings/SoundToggle");
  EXPECT_FALSE(newToggle.isOn());
  EXPECT_NEAR(At<platform::Slider>("Canvas/Settings/VolumeSlider").value(), 0.25f, 1e-4);
  newToggle.OnPointerClick({});
  EXPECT_EQ(Backend().masterGain(), 0.0f);
  world->LoadSceneNow("Audio");
  EXPECT_TRUE(At<platform::Toggle>("Canvas/Settings/SoundToggle").isOn()) << "still muted after a reload";
  // No frame has been stepped since this load, so the slider must already be hidden when the scene
  // comes up. activeSelf reads the slider's own flag, whatever the state of the panel above it.
  EXPECT_FALSE(world->FindByPath("Canvas/Settings/VolumeSlider")->activeSelf());
  EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

// The shown labels with text under `object`.
void ShownTexts(const platform::GameObject& object, std::vector<std::string>& out) {
  // An inactive object ends the walk for its whole subtree. A closed panel therefore yields no
  // texts at all, and callers must open it first.
  if (!object.activeInHierarchy()) return;
  if (const auto* text = object.GetComponent<platform::Text>(); text && !text->text.empty())
    out.push_back(text->text);
  for (const auto& child : object.children()) ShownTexts(*child, out);
}

// With the sound off the volume's controls are hidden, and so is their title: no label is left
// over an empty place.
TEST_F(AudioTest, WithTheSoundOffTheVolumeTitleHidesWithTheSlider) {
  auto& toggle = At<platform::Toggle>("Canvas/Settings/SoundToggle");
  platform::GameObject& panel = *world->FindByPath("Canvas/Settings");
  panel.SetActive(true);
  const auto shown = [&] {
    std::vector<std::string> texts;
    ShownTexts(panel, texts);
    return texts;
  };
  const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  Step();
  EXPECT_TRUE(has(shown(), "音量"));
  EXPECT_TRUE(has(shown(), "+"));

  toggle.OnPointerClick({});  // mute
  Step();
  const std::vector<std::string> muted = shown();
  EXPECT_FALSE(has(muted, "音量")) << "the volume's title stays over nothing";
  EXPECT_FALSE(has(muted, "+"));
  // The toggle's caption must still be found, which shows that the panel is open and the two
  // missing labels are not just the result of an empty list.
  EXPECT_TRUE(has(muted, "声音：关"));

  toggle.OnPointerClick({});
  Step();
  EXPECT_TRUE(has(shown(), "音量"));
}

}  // namespace
