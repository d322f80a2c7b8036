#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "records/PlayerSettings.h"

namespace platform {
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace platform

// The settings panel: the sound switch and the volume, and during a run the way back to the menu.
// The scoring display's exit button shows it (it is the display's `originalPanel`), so does the
// menu's settings button; its own close button hides it. The two volume buttons step the slider,
// for fingers and keys that cannot drag it. What it shows is stored whenever it is hidden.
class SettingsPanel : public platform::Component {
 public:
  static constexpr float kVolumeStep = 0.1f;

  platform::Handle<platform::Slider> volume;
  platform::Handle<platform::Toggle> mute;
  platform::Handle<platform::GameObject> menu;        // the start screen: shown means no run
  platform::Handle<platform::GameObject> backToMenu;  // the button, shown only during a run
  platform::Handle<platform::GameObject> confirm;     // asks before the run is given up
  platform::Handle<platform::Text> confirmNote;       // says what the leaderboard will keep
  PlayerSettings::Sound saved;                        // the sound as the file last had it

  void OnClickOpen();
  void OnClickClose();
  void OnClickQuieter();
  void OnClickLouder();
  // Asks whether to give up the run, saying what the leaderboard will keep of it.
  void OnClickBackToMenu();
  void OnClickCancelBack();
  // Whether the confirmation's answers act: it is shown and the game at rest (a reload during a
  // movement would cut a step of the level short).
  bool CanAnswer() const;
  // Gives up the run as a lost game ends, its level total stored with the leaderboard (a level that
  // has scored nothing yet stores nothing), and loads the scene again: the menu shows.
  void OnClickConfirmBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SaveSound();
};
