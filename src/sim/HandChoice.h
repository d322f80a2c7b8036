#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "play/HandPlays.h"

namespace sim {

// What the player knows of a card (its season, its value and the chips it would bring), the
// hand-type table, and a selection of hand cards with what playing it scores.
using HandCard = PlayCard;
using ::ScoreTable;
using Choice = Play;

// The selection of at most five cards that scores most, judged by the game's own rules; among equal
// scores the one with fewer cards, so that more stay in the hand. An empty hand gives an empty choice.
Choice BestChoice(std::span<const HandCard> hand, const ScoreTable& table);

// The best plays of a shopping hand and of the hands one purchase would make of it. Judged together:
// the selections a purchase leaves alone are judged once, for the hand, not again for every offer.
class PurchaseChoices {
 public:
  PurchaseChoices(std::span<const HandCard> hand, const ScoreTable& table);

  // Judged for this hand: the same cards, in the same order.
  bool Of(std::span<const HandCard> hand) const;

  // The best play of the hand as it is.
  int32_t best() const { return best_; }

  // The best plays with `card` bought: added to the hand (which must then have room), or taking the
  // place of hand card h, for each h.
  struct WithCard {
    int32_t added = 0;
    std::array<int32_t, 6> replacing{};
  };
  WithCard With(const HandCard& card) const;

 private:
  std::span<const HandCard> held() const { return {cards_.data(), size_}; }

  std::array<HandCard, 6> cards_{};
  size_t size_ = 0;
  const ScoreTable* table_;
  int32_t best_ = 0;
  std::array<int32_t, 6> bestWithout_{};  // the best play that leaves hand card h out
};

}  // namespace sim
