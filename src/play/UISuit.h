#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "cards/Suit.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

// The sliding table of the ten hand types: names, base chips, multipliers, levels and play counts.
// Its chip and multiplier maps are the data holder's own, so levelling a type here changes the
// scoring of every later play.
class UISuit : public platform::Component {
 public:
  using Labels = std::vector<platform::Handle<platform::Text>>;

  platform::Handle<platform::RectTransform> rtf;
  Labels Name;  // indexed by the Suit value 0..9, like the four below
  Labels chips;
  Labels mult;
  Labels level;
  Labels times;
  std::map<Suit, int32_t>* Chips = nullptr;  // the data holder's map, shared
  std::map<Suit, int32_t>* Mult = nullptr;   // the data holder's map, shared
  std::map<Suit, int32_t> Level;
  std::map<Suit, int32_t> Times;
  float dHeight = 1130;  // slide distance; the sign flips on every slide

  void Init();
  void Refresh();
  // Levels a hand type up: 20 more base chips and 2 more multiplier for the rest of the game.
  void AddBoth(Suit suit);
  void AddTimes(Suit suit);
  void MovePanel();
  // Whether the close button acts: the table is in (its offset negative) and the game is at rest.
  bool CanClose() const;
  void OnClickClose();

  void Describe(nlohmann::json& fields) const override;

 protected:
  // Everything is set up at creation rather than at the first frame, so that the info button or the
  // close button pressed before it slides and fills the table, and the slide is not undone.
  void Awake() override;
};
