#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/HandChoice.h"

namespace sim {

// The cards fresh offers can bring: what the draw pile holds, by season and value. The bot remembers
// the cards it has seen leave play, so it knows this much, though not the pile's order.
struct Pile {
  static constexpr int kSeasons = 4;
  static constexpr int kValues = 15;
  std::array<std::array<int, kValues>, kSeasons> card{};
  std::array<int, kValues> ofValue{};
  std::array<int, kSeasons> ofSeason{};
  int total = 0;

  // A card of (suit, value) lies in the pile; cards outside the tables are not counted.
  void Add(int32_t suit, int32_t value);

  bool operator==(const Pile&) const = default;
};

// The chances of finding cards in fresh offers from a pile. The shop weighs many purchases against
// the same pile and a few amounts of money, so each chance is worked out once per pile.
class Prospects {
 public:
  // Starts over for `pile`, which must outlive the calls that follow; the chances already worked out
  // are kept when it holds the same cards as the last (a fresh offer gives back what it takes).
  void Use(const Pile& pile);
  const Pile& pile() const { return *pile_; }

  // The chance that one of `pool` cards of the pile shows up within `offers` fresh offers.
  double Found(int offers, int pool);

 private:
  static constexpr int kMostOffers = 200;
  static constexpr int kPools = 64;
  const Pile* pile_ = nullptr;
  Pile last_;  // the cards of the pile the chances are worked out for
  uint32_t round_ = 0;
  std::vector<double> chance_ = std::vector<double>(size_t{kMostOffers + 1} * kPools);
  std::vector<uint32_t> worked_ = std::vector<uint32_t>(size_t{kMostOffers + 1} * kPools);  // in round
};

// How a shopping hand looks to the bot: the chance of reaching the level's target with it, and the
// points it can expect. A hand is judged by its best play now and by the hands it could still grow
// into with the money left: a flush or a straight that lacks a card, a pair that could become three
// of a kind, and so on.
struct Outlook {
  double success = 0;  // 1 when the best play already reaches the target, never above 0.9 when not
  double points = 0;   // the best of the play now and each unfinished hand's points times its chance
  int32_t best = 0;    // the best play now

  // Ranked by the chance of reaching the target first: a level missed ends the game, and points above
  // the target win nothing more.
  bool BetterThan(const Outlook& other) const;
};

// Judges `hand`, whose best play scores `best`, with `money` left to spend on purchases and on fresh
// offers from the prospects' pile, against `target`. A hand that reaches the target is judged by its
// best play alone.
Outlook Judge(std::span<const HandCard> hand, int32_t best, int32_t money, int32_t target,
              const ScoreTable& table, Prospects& prospects);

}  // namespace sim
