#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/PokerInfo.h"
#include "platform/core/Handle.h"

namespace platform {
class World;
}
class FlowManager;
class Stack;
class UIPanel;
class TimesLabels;

namespace soak {

// The game's books, checked between frames and after every action:
//   - every card of the table is in exactly one place: the draw pile, the shop, the upgrade panel,
//     the hand, the played row or the discard pile, or gone for good through a discard from the
//     hand (the only way a card leaves the game); every card object on the table belongs to the
//     shop, the upgrade panel or the hand, or is one of the played and discarded cards on their way
//     out;
//   - the counters equal their lists (the hand's "N/6", the shop's and the upgrade panel's counts,
//     the draw pile's "N/52", the discard pile's count), the money label shows the money, and the
//     labels of plays and discards left show theirs; the hand holds at most six cards, each offer
//     three, the money never goes below 0 and the discards left stay within 0 to 3;
//   - a play scores what its judgement showed when it was played: the chips and multiplier shown,
//     with the chips of its counting cards added;
//   - leaderboard.json is a compact JSON array of integers in descending order, and no score once
//     in it ever leaves it.
class Ledger {
 public:
  // `leaderboard`: the file the game keeps its scores in.
  explicit Ledger(std::filesystem::path leaderboard);
  ~Ledger();
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // A fresh world has loaded the game's scene (not yet stepped): its card table as loaded is the deck.
  void NewWorld(platform::World& world);

  // Checks every invariant on the world as it stands; each broken one comes back as a line. With
  // `afterFrame` the labels that follow their numbers in the next frame are checked as well.
  std::vector<std::string> Check(bool afterFrame);

  uint64_t checks() const { return checks_; }

 private:
  enum class Place { Pile, Shop, Upgrade, Hand, Played, DiscardPile, Nowhere };
  void Bind();
  void CheckCards(std::vector<std::string>& out);
  void CheckCounters(bool afterFrame, std::vector<std::string>& out);
  void CheckPlay(std::vector<std::string>& out);
  void CheckLeaderboard(std::vector<std::string>& out);
  void OnPoint(int32_t total);

  platform::World* world_ = nullptr;
  std::filesystem::path leaderboard_;
  std::map<int32_t, int> deck_;  // card key -> copies in the table as loaded
  platform::Handle<FlowManager> flow_;
  platform::Handle<Stack>
      stack_;  // the scene's draw pile when last bound: gone once the scene is loaded again
  platform::Handle<UIPanel> panel_;
  platform::Handle<TimesLabels> times_;
  // A scene that has just been built has not started: its books are read from its first frame on.
  bool settling_ = true;
  std::set<int32_t> gone_;              // cards thrown away from the hand in this game
  std::map<int32_t, Place> lastPlace_;  // where each card was at the previous check
  // The play being scored: what its judgement showed, and the total before it.
  bool playing_ = false;
  int64_t expected_ = 0;
  int32_t totalBefore_ = 0;
  std::vector<std::string> scoring_;  // what the event of a scored play found, until the next check
  platform::Lifetime life_;           // the subscription lives as long as this
  // The scores the file has held; none may leave it.
  std::set<int32_t> scores_;
  std::string fileText_;
  uint64_t checks_ = 0;
};

}  // namespace soak
