#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Geometry.h"

namespace platform {
class World;
}

namespace soak {

// Something a player can tap at this moment.
struct Target {
  platform::GameObject* object = nullptr;
  platform::Vec2 point;  // a canvas point where a tap reaches it
  bool card = false;     // a playing card: it also takes the pointer's enter and leave
  std::string handler;   // a button's first listener ("Type.Method"); empty for anything else
  // Opens something beside the game (help, settings, the hand-type table) or changes a setting;
  // closing one of them again is a way back to the game and does not count.
  bool aside = false;
  // Takes a game straight on to its next step: starts it, ends the shopping, buys, plays, upgrades,
  // goes to the next level, cashes out, or leads from a lost game to the next one.
  bool forward = false;
};

// The canvas as the pointer sees it at one moment: every rectangle that catches the pointer, in
// drawing order, found in one walk of the tree by the engine's own rules (PointerInput::HitTest), so
// many points can be tried for the price of one walk.
class Reach {
 public:
  explicit Reach(const platform::World& world);

  // The topmost object catching the pointer at `p` (nullptr when none), as the engine's hit test.
  platform::GameObject* HitTest(platform::Vec2 p) const;

  // What a player can tap: every object whose tap handler (a button, toggle, slider or card) is
  // active and enabled (a button or toggle interactable too), on the canvas, and reached by a tap at
  // the centre of its rectangle or at one of four points around it, whatever lies over it.
  const std::vector<Target>& Tappable() const { return tappable_; }

 private:
  struct Catcher {
    platform::GameObject* object;
    platform::Affine toLocal;
    platform::Vec2 low, high;
  };
  struct Candidate {
    platform::GameObject* object;
    platform::Affine toCanvas;
  };
  void Walk(platform::GameObject& o, const platform::Affine& parentToCanvas,
            std::vector<Candidate>& candidates);
  static bool Reaches(const platform::GameObject* hit, const platform::GameObject& object);

  std::vector<Catcher> catchers_;
  std::vector<Target> tappable_;
};

// A short name of what lies under a point, for the action log: the path of the object hit.
std::string PathAt(const Reach& reach, platform::Vec2 p);

}  // namespace soak
