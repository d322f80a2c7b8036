/*
 * Checks that the volume and mute a player sets survive a restart of the Main scene, and that a
 * damaged or odd settings file still lets the game start. The scene tests prepare settings.json in
 * the data folder, call StartMainScene, work the settings panel, and read the mixer, the widgets
 * or the file back. Buttons are looked up by handler name and other widgets by scene path. The
 * last test needs no scene and calls PlayerSettings::ReadSound directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/MainSceneTest.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Files.h"
#include "platform/util/SettingsFile.h"
#include "records/PlayerSettings.h"
#include "scene/Scenes.h"

namespace {

// The Main scene started in a fresh process state, as a player starts the game, over the same data
// folder each time.
class SettingsKeptTest : public MainSceneTest {
 protected:
  template <class T>
  T& At(const std::string& path) {
    // Thrown rather than asserted: gtest's ASSERT macros need a function returning void, and this
    // one returns a reference. gtest reports the exception as a failure of the running test.
    platform::GameObject* o = world->FindByPath(path);
    if (!o || !o->GetComponent<T>()) throw std::runtime_error("nothing of the kind at " + path);
    return *o->GetComponent<T>();
  }
  platform::Button& Button(const std::string& handler) {
    platform::Button* b = ButtonWiredTo(handler);
    if (!b) throw std::runtime_error("no button for " + handler);
    return *b;
  }
  float MasterDecibels() {
    // Starts at 1, which no test here expects, so a read that left it untouched could not pass for
    // 0 or -80.
    float db = 1;
    world->audio().mixer().GetFloat("MasterVolume", db);
    return db;
  }
  nlohmann::json Stored() {
    // Needs settings.json to exist and to hold valid JSON, so call it only after the panel has
    // saved.
    return nlohmann::json::parse(*platform::Files::ReadAllText(DataFile("settings.json")));
  }
};

TEST_F(SettingsKeptTest, VolumeAndMuteAreStoredWhenThePanelClosesAndAppliedAtTheNextStart) {
  // Another part's key, there before: it must survive every save.
  ASSERT_TRUE(platform::Files::WriteAllText(DataFile("settings.json"), R"({"window":{"x":5}})"));
  StartMainScene();
  EXPECT_EQ(MasterDecibels(), 0) << "nothing stored yet: full level";
  Button("SettingsPanel.OnClickOpen").Click();
  for (int i = 0; i < 3; ++i) Button("SettingsPanel.OnClickLouder").Click();  // already full
  // Each click takes off a tenth: 1 - 3 * 0.1 = 0.7. Had the three louder clicks above counted
  // past full, this would end at 1.0.
  for (int i = 0; i < 3; ++i) Button("SettingsPanel.OnClickQuieter").Click();
  Button("SettingsPanel.OnClickClose").Click();
  // The comparison is exact, so the file must hold 0.7 itself and not the float widened to a
  // double, 0.69999998.
  EXPECT_EQ(Stored(), (nlohmann::json{{"window", {{"x", 5}}}, {"volume", 0.7}, {"muted", false}}));

  StartMainScene();
  // 20 * log10(0.7) is about -3.1 dB.
  EXPECT_NEAR(MasterDecibels(), 20 * std::log10(0.7f), 1e-3) << "applied at start";
  EXPECT_NEAR(At<platform::Slider>("Canvas/Settings/VolumeSlider").value(), 0.7f, 1e-4);
  Button("SettingsPanel.OnClickOpen").Click();
  At<platform::Toggle>("Canvas/Settings/SoundToggle").OnPointerClick({});  // mute
  Button("SettingsPanel.OnClickClose").Click();
  EXPECT_EQ(Stored()["muted"], true);
  EXPECT_EQ(Stored()["volume"], 0.7) << "the level to come back to is kept while muted";

  StartMainScene();
  EXPECT_EQ(MasterDecibels(), -80) << "muted at start";
  // The toggle is on when the sound is off.
  EXPECT_TRUE(At<platform::Toggle>("Canvas/Settings/SoundToggle").isOn());
  EXPECT_EQ(At<platform::Text>("Canvas/Settings/SoundToggle/Text").text, "声音：关");
  Button("SettingsPanel.OnClickOpen").Click();
  At<platform::Toggle>("Canvas/Settings/SoundToggle").OnPointerClick({});  // unmute
  EXPECT_NEAR(MasterDecibels(), 20 * std::log10(0.7f), 1e-3) << "back to the kept level";
  EXPECT_EQ(UnexpectedErrors(), 0);
}

TEST_F(SettingsKeptTest, ADamagedFileIsSetAsideAndTheGameStartsWithDefaults) {
  // The text breaks off inside "true". The volume before the break is not rescued: 0.2 would give
  // about -14 dB, and the test expects 0.
  ASSERT_TRUE(platform::Files::WriteAllText(DataFile("settings.json"), R"({"volume": 0.2, "muted": tr)"));
  StartMainScene();
  EXPECT_EQ(MasterDecibels(), 0);
  EXPECT_FALSE(At<platform::Toggle>("Canvas/Settings/SoundToggle").isOn());
  EXPECT_EQ(platform::Files::ReadAllText(DataFile("settings.json.damaged-1")),
            R"({"volume": 0.2, "muted": tr)");
  EXPECT_EQ(UnexpectedErrors(), 1);
  EXPECT_TRUE(log->ContainsText("设置文件已损坏，已另存为"));
  EXPECT_TRUE(world->FindByPath("Canvas/FirstGameGuide")->activeSelf())
      << "and the guide shows, as for a new player";
}

TEST_F(SettingsKeptTest, StoredValuesOfTheWrongKindOrOutOfRangeGiveDefaultsOrTheNearestLevel) {
  struct Case {
    const char* file;
    PlayerSettings::Sound expected;
  };
  // Volume and mute are judged separately, and a value of the wrong type falls back to its
  // default, 1 or false. The -2 case shows the clamping, since 0 differs from the default; for 7
  // the nearest level and the default are both 1.
  for (const Case& c :
       {Case{R"({})", {1, false}}, Case{R"({"volume":0.35,"muted":true})", {0.35f, true}},
        Case{R"({"volume":"loud","muted":1})", {1, false}}, Case{R"({"volume":7})", {1, false}},
        Case{R"({"volume":-2,"muted":false})", {0, false}},
        Case{R"({"volume":null,"muted":"yes"})", {1, false}}}) {
    ASSERT_TRUE(platform::Files::WriteAllText(DataFile("settings.json"), c.file));
    const PlayerSettings::Sound read = PlayerSettings::ReadSound();
    EXPECT_FLOAT_EQ(read.volume, c.expected.volume) << c.file;
    EXPECT_EQ(read.muted, c.expected.muted) << c.file;
  }
}

}  // namespace
