#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform
class Shangdian;
class PokerTable;

// The first game's hints: one short line at a time says which control to use next (buy a card, end
// shopping, select cards, play), with a mark by that control, and during play a second line says
// that a level is decided by its one play. Nothing of it takes a tap but its own skip button, which
// sits where no other control is. Once the first play is scored, or the skip button is pressed, the
// guide goes for good (kept in the settings file).
class FirstGameGuide : public platform::Component {
 public:
  enum class Step { Hidden, Buy, EndShopping, Select, Play };

  // What the guide looks at to choose its hint.
  struct Situation {
    bool menuShown = false;
    bool shopOpen = false;
    bool playing = false;  // the flow waits for the level's play, and the game is at rest
    int32_t handCards = 0;
    int32_t selectedCards = 0;
  };
  // The hint for `s`: in the shop, buy until the hand holds a card, then end shopping; in play,
  // select until a card is selected, then play; nothing over the menu or while the game is busy.
  static Step StepFor(const Situation& s);
  // The text of a step's hint in Chinese, the table's key (Texts::Tr shows it); empty for Hidden.
  static const char* HintFor(Step step);

  // Where a step's box and mark sit, chosen in the scene so that the box covers no control.
  struct Place {
    platform::Vec2 box;
    platform::Vec2 mark;
    bool markPointsUp = false;
  };

  platform::Handle<platform::GameObject> menu;
  platform::Handle<Shangdian> shop;
  platform::Handle<PokerTable> hand;
  platform::Handle<platform::RectTransform> box;   // the hint's box, with the skip button on it
  platform::Handle<platform::Text> hint;           // the step's line
  platform::Handle<platform::Text> onePlay;        // the line about the one play, shown in play
  platform::Handle<platform::RectTransform> mark;  // beside the control to use
  platform::Handle<platform::Text> markText;
  std::array<Place, 4> places{};  // for Buy, EndShopping, Select and Play
  Step step = Step::Hidden;

  // Ends the guide as "skipped".
  void OnClickSkip();
  // A play was scored: the guide has shown all it has, and ends as "done".
  void OnGetPointEvent(int32_t total);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  void Finish(const char* how);
  void Show(Step next);
};
