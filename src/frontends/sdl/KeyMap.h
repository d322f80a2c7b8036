#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class World;
class GameObject;
class Button;
}  // namespace platform

namespace sdlfront {

// What one key does, in the game's own terms; the game supplies the table (the front end knows
// no game names). A key either clicks a button by its listener name, the way the pointer would,
// or taps an object the game points at (a hand card).
struct KeyBinding {
  std::string key;  // an SDL key name: "Return", "Space", "Escape", "D", "1"
  // Tried in order: the first listener with a reachable button wins. For Esc this is the list of
  // panels' close handlers, topmost panel first.
  std::vector<std::string> listeners;
  // Or: the object to tap; null when there is none right now.
  std::function<platform::GameObject*(platform::World&)> tap;
};
using KeyMap = std::vector<KeyBinding>;

// Whether the player could press this button now: active, interactable, and its centre is on
// the canvas and not covered by anything drawn above it. A sliding panel at rest outside the
// view, or a table button under an open panel, is out of reach.
bool Reachable(platform::World& world, const platform::GameObject& object);
// A reachable button wired to `listener`; null when none is.
platform::Button* ReachableButton(platform::World& world, const std::string& listener);

// Performs a binding: clicks its button or taps its object, as a pointer would reach them.
// False when nothing was reachable.
bool Perform(platform::World& world, const KeyBinding& binding);

// A finder for `KeyBinding::tap`: the `index`-th (from 0) object, counted from the left on the
// screen, among the active children of the object tagged `tag` that take taps themselves
// (other than the standard widgets). This is how keys reach the cards of a hand.
std::function<platform::GameObject*(platform::World&)> NthTappableChild(std::string tag, int index);

}  // namespace sdlfront
