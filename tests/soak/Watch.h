#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class World;
}

namespace soak {

// Whether the game can always go on. The game has moved on when anything a level is made of has
// changed: the flow's state, the level, the money, the total, the plays and discards left, the
// size of the draw pile, the discard pile, the shop, the upgrade panel, the hand or the played row,
// whether the menu and the shop are shown, and where the game's panels stand (won and lost level,
// upgrade, cash-out, the video offer, the quit confirmation, the leaderboard). Help, settings and
// the hand-type table are beside the game and do not count. Two rules:
//   - quiet: when for two frames in a row nothing moves or waits (no movement, no routine, no step
//     of the flow pending, no video showing), something a player can reach must move the game on: a
//     card, or a button other than those that open something beside the game;
//   - progress: the game moves on within `stallFrames` frames. After `nudgeFrames` without, the
//     monkey is asked to press only what moves the game on, as a player who wants to go on would.
class Watch {
 public:
  struct Options {
    uint64_t nudgeFrames = 1200;
    uint64_t stallFrames = 3600;
  };
  explicit Watch(Options options) : options_(options) {}

  // A fresh world: nothing is known of it yet.
  void NewWorld();
  // After every frame; a broken rule comes back as a line.
  std::optional<std::string> AfterFrame(platform::World& world);

  // Nothing moves or waits: the game waits for the player.
  bool quiet() const { return quietFrames_ > 0; }
  // The game has not moved on for long: only what moves it on should be pressed.
  bool focus() const { return still_ >= options_.nudgeFrames; }

  // What the game shows, in a line, for a report.
  static std::string Describe(platform::World& world);

 private:
  static std::vector<int64_t> Fingerprint(platform::World& world);
  static bool Quiet(platform::World& world);

  Options options_;
  std::vector<int64_t> last_;
  uint64_t still_ = 0;         // frames since the game last moved on
  uint64_t quietFrames_ = 0;   // frames in a row with nothing moving or waiting
  bool quietChecked_ = false;  // this quiet stretch's controls have been looked at
};

}  // namespace soak
