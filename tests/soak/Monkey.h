#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "platform/ui/Geometry.h"

namespace platform {
class PointerInput;
class World;
}  // namespace platform

namespace soak {

// One thing the monkey did, as the action log shows it.
struct Action {
  enum class Kind { Tap, Hover, Leave, Miss };
  uint64_t frame = 0;  // frames of the run stepped before it
  Kind kind = Kind::Tap;
  platform::Vec2 at;
  std::string target;   // the path of the object it landed on
  std::string handler;  // the button's listener, when it was a button
};

std::string Describe(const Action& action);

// A random player. Between two frames it may act: tap anything a player can reach (a button shown,
// active and interactable; a card), move the pointer onto a card or off the canvas, or tap at
// random. Its pace changes now and then: every frame for a while, every few frames, only once
// nothing moves, or twice between two frames, so actions land both where a player waits for the
// game and in the middle of its movements. Its intent changes with its pace: it wanders over
// everything, keeps to the game, or keeps to what takes the game straight on (so its games reach
// the later levels, the lost game and the new game after it).
class Monkey {
 public:
  explicit Monkey(uint64_t seed);

  // Called once between every two frames: how many actions to take now (0, 1 or 2). `quiet`:
  // nothing moves or waits in the game.
  int Due(bool quiet);
  // One action on the world as it stands; false when there was nothing to do. `focus`: the game has
  // not moved on for long; only what moves it on is tapped (no help, settings or tables, no pointer
  // moves).
  bool Act(platform::World& world, platform::PointerInput& pointer, uint64_t frame, bool focus);
  // A fresh world: now and then the first action comes before its first frame.
  void NewWorld();

  // The last actions, oldest first.
  const std::deque<Action>& recent() const { return recent_; }
  // How often each button listener was tapped, and cards ("card").
  const std::map<std::string, uint64_t>& taps() const { return taps_; }

 private:
  enum class Pace { EveryFrame, Brisk, Patient, Double };
  void NextPace();
  uint32_t Below(uint32_t n) { return n ? static_cast<uint32_t>(rng_() % n) : 0; }
  void Remember(Action action);

  std::mt19937_64 rng_;
  Pace pace_ = Pace::Brisk;
  int paceLeft_ = 0;  // actions before the pace changes
  int wait_ = 0;      // frames before the next action
  int waited_ = 0;    // frames waited, patient, for the game to be quiet
  // What it taps for this pace: anything; nothing beside the game; or cards and what takes the game
  // straight on, as a player keen to go on.
  enum class Intent { Wander, Keen, Onward };
  Intent intent_ = Intent::Wander;
  std::deque<Action> recent_;
  std::map<std::string, uint64_t> taps_;
};

}  // namespace soak
