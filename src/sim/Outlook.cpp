#include "sim/Outlook.h"

#include <algorithm>
#include <array>

#include "cards/Poker.h"

namespace sim {

namespace {

constexpr int kSeasons = 4;
constexpr int kLowest = 2;
constexpr int kHighest = 14;
constexpr int kValues = kHighest + 1;
constexpr int kRun = 4;                      // a straight is four values in a row
constexpr int kFive = 5;                     // the five-card hand types
constexpr int kOffer = 3;                    // cards a fresh offer shows
constexpr int kTypicalPrice = 2;             // what the bot expects a missing card to cost
constexpr int kMostMissing = 3;              // hands further away than this are not worth counting on
constexpr double kAverageChips = 95.0 / 13;  // base chips of a card of unknown value
// A hand still to be found is never as sure as one already held, however good its odds.
constexpr double kUnfound = 0.9;

// A card's chips by its value, as the game counts them, read from a table: the judging asks it for
// every value of every run and group it weighs.
const std::array<int32_t, kValues> kBaseChips = [] {
  std::array<int32_t, kValues> chips{};
  for (int v = 0; v < kValues; ++v) chips[static_cast<size_t>(v)] = Poker::BaseChips(v);
  return chips;
}();

int32_t BaseChips(int v) {
  return kBaseChips[static_cast<size_t>(v)];
}

// The hand's cards sorted into what the hand types ask for; chips highest first.
struct Tally {
  struct Group {
    int count = 0;
    std::array<int32_t, 6> chips{};
    void Add(int32_t c) {
      size_t i = static_cast<size_t>(count++);
      chips[i] = c;
      for (; i > 0 && chips[i] > chips[i - 1]; --i) std::swap(chips[i], chips[i - 1]);
    }
    // The sum of the best `n` (at most count).
    int32_t Top(int n) const {
      int32_t s = 0;
      for (int i = 0; i < std::min(n, count); ++i) s += chips[static_cast<size_t>(i)];
      return s;
    }
  };
  std::array<Group, kValues> byValue;
  std::array<Group, kSeasons> bySeason;
  std::array<std::array<int32_t, kValues>, kSeasons> card{};  // chips + 1 of the card held, 0 when none
  std::array<int, 6> values{};                                // the values held, lowest first, each once
  int valueCount = 0;

  explicit Tally(std::span<const HandCard> hand) {
    for (const HandCard& c : hand) {
      if (c.value < 0 || c.value >= kValues || c.suit < 0 || c.suit >= kSeasons) continue;
      byValue[static_cast<size_t>(c.value)].Add(c.chips);
      bySeason[static_cast<size_t>(c.suit)].Add(c.chips);
      auto& held = card[static_cast<size_t>(c.suit)][static_cast<size_t>(c.value)];
      held = std::max(held, c.chips + 1);
    }
    for (int v = 0; v < kValues && valueCount < static_cast<int>(values.size()); ++v)
      if (byValue[static_cast<size_t>(v)].count > 0) values[static_cast<size_t>(valueCount++)] = v;
  }
};

// base^exponent by squaring: plain multiplications, so every machine gets the same bits (a library
// pow may pick another routine on another processor) and a seed the same games.
double Power(double base, int exponent) {
  double result = 1;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result *= base;
    base *= base;
  }
  return result;
}

// The chance of finding every missing card within the offers the money pays for; `pool[i]` is how
// many cards of the pile would do for the i-th missing one.
class Search {
 public:
  Search(int32_t money, Prospects& prospects) : money_(money), prospects_(prospects) {}

  const Pile& pile() const { return prospects_.pile(); }

  double Chance(const int* pool, int missing) const {
    const int offers = std::max(0, money_ - kTypicalPrice * missing - 1);
    double p = 1;
    for (int i = 0; i < missing; ++i) {
      if (pool[i] <= 0) return 0;
      p *= prospects_.Found(offers, pool[i]);
    }
    return p;
  }

 private:
  int32_t money_;
  Prospects& prospects_;
};

class Judging {
 public:
  Judging(const Tally& tally, const Search& search, int32_t target, const ScoreTable& table, Outlook& out)
      : t_(tally), pile_(search.pile()), search_(search), target_(target), table_(table), out_(out) {}

  // An unfinished hand of type `s` whose counting cards bring `chips`, lacking `missing` cards.
  void Consider(Suit s, double chips, int missing, const int* pool) {
    if (missing < 1 || missing > kMostMissing) return;
    const double points = (table_.Chips(s) + chips) * table_.Mult(s);
    const bool reaches = points >= target_;
    // No chance can lift this hand above what is already counted on.
    if ((!reaches || out_.success >= kUnfound) && kUnfound * points <= out_.points) return;
    const double chance = kUnfound * search_.Chance(pool, missing);
    if (chance <= 0) return;
    if (reaches) out_.success = std::max(out_.success, chance);
    out_.points = std::max(out_.points, chance * points);
  }

  void Flushes() {
    for (int s = 0; s < kSeasons; ++s) {
      const auto& g = t_.bySeason[static_cast<size_t>(s)];
      const int held = std::min(g.count, kFive);
      const int missing = kFive - held;
      int pool[kMostMissing];
      for (int i = 0; i < kMostMissing; ++i) pool[i] = pile_.ofSeason[static_cast<size_t>(s)] - i;
      Consider(Suit::Flush, g.Top(kFive) + missing * kAverageChips, missing, pool);
    }
  }

  // Four values in a row and any fifth card; in one season and a fifth of that season, the same run
  // is the rarer hand.
  void Straights() {
    for (int low = kLowest; low + kRun - 1 <= kHighest; ++low) {
      int missing = 0;
      double chips = 0;
      int pool[kMostMissing + 2];
      for (int s = 0; s < kSeasons; ++s) SeasonRun(s, low);
      for (int v = low; v < low + kRun; ++v) {
        const auto& g = t_.byValue[static_cast<size_t>(v)];
        if (g.count > 0) {
          chips += g.chips[0];
        } else {
          if (missing < kMostMissing + 1) pool[missing] = pile_.ofValue[static_cast<size_t>(v)];
          ++missing;
          chips += BaseChips(v);
        }
      }
      if (missing > kMostMissing) continue;
      // The fifth card: the best card the run does not use.
      int32_t fifth = -1;
      for (int i = 0; i < t_.valueCount; ++i) {
        const int v = t_.values[static_cast<size_t>(i)];
        const auto& g = t_.byValue[static_cast<size_t>(v)];
        const bool inRun = v >= low && v < low + kRun;
        if (g.count > (inRun ? 1 : 0)) fifth = std::max(fifth, g.chips[inRun ? 1 : 0]);
      }
      if (fifth >= 0) {
        chips += fifth;
      } else {
        if (missing < kMostMissing + 1) pool[missing] = pile_.total;
        ++missing;
        chips += kAverageChips;
      }
      Consider(Suit::Straight, chips, missing, pool);
    }
  }

  void SeasonRun(int s, int low) {
    // Five cards of the season with at most three missing need two in the hand.
    if (t_.bySeason[static_cast<size_t>(s)].count < kFive - kMostMissing) return;
    const auto& row = t_.card[static_cast<size_t>(s)];
    int missing = 0;
    double chips = 0;
    int pool[kMostMissing + 2];
    for (int v = low; v < low + kRun; ++v) {
      if (row[static_cast<size_t>(v)] > 0) {
        chips += row[static_cast<size_t>(v)] - 1;
      } else {
        if (missing <= kMostMissing)
          pool[missing] = pile_.card[static_cast<size_t>(s)][static_cast<size_t>(v)];
        if (++missing > kMostMissing) return;
        chips += BaseChips(v);
      }
    }
    int32_t fifth = -1;
    for (int i = 0; i < t_.valueCount; ++i) {
      const int v = t_.values[static_cast<size_t>(i)];
      if ((v < low || v >= low + kRun) && row[static_cast<size_t>(v)] > 0)
        fifth = std::max(fifth, row[static_cast<size_t>(v)] - 1);
    }
    if (fifth >= 0) {
      chips += fifth;
    } else {
      // Any other card of the season; the run's own missing ones are counted above.
      if (missing <= kMostMissing) pool[missing] = pile_.ofSeason[static_cast<size_t>(s)] - missing;
      ++missing;
      chips += kAverageChips;
    }
    Consider(Suit::SF, chips, missing, pool);
  }

  // Groups of one value: three and four of a kind, and the full house, two pairs and pair built on
  // the values the hand holds.
  void Groups() {
    for (int i = 0; i < t_.valueCount; ++i) {
      const int v = t_.values[static_cast<size_t>(i)];
      Kind(Suit::Four, v, 4);
      Kind(Suit::Three, v, 3);
      Kind(Suit::Pair, v, 2);
      for (int j = 0; j < t_.valueCount; ++j) {
        const int w = t_.values[static_cast<size_t>(j)];
        if (w == v) continue;
        Two(Suit::FullHouse, v, 3, w, 2);
        if (w > v) Two(Suit::TwoPair, v, 2, w, 2);
      }
    }
  }

 private:
  // `size` cards of value v; the missing ones are those of its other seasons.
  void Kind(Suit s, int v, int size) {
    const auto& g = t_.byValue[static_cast<size_t>(v)];
    const int missing = std::max(0, size - g.count);
    int pool[kMostMissing];
    for (int i = 0; i < std::min(missing, kMostMissing); ++i)
      pool[i] = pile_.ofValue[static_cast<size_t>(v)] - i;
    Consider(s, g.Top(size) + missing * BaseChips(v), missing, pool);
  }

  void Two(Suit s, int v, int sizeV, int w, int sizeW) {
    const auto& a = t_.byValue[static_cast<size_t>(v)];
    const auto& b = t_.byValue[static_cast<size_t>(w)];
    const int lackA = std::max(0, sizeV - a.count);
    const int lackB = std::max(0, sizeW - b.count);
    const int missing = lackA + lackB;
    if (missing > kMostMissing) return;
    int pool[kMostMissing];
    int k = 0;
    for (int i = 0; i < lackA; ++i) pool[k++] = pile_.ofValue[static_cast<size_t>(v)] - i;
    for (int i = 0; i < lackB; ++i) pool[k++] = pile_.ofValue[static_cast<size_t>(w)] - i;
    const double chips = a.Top(sizeV) + lackA * BaseChips(v) + b.Top(sizeW) + lackB * BaseChips(w);
    Consider(s, chips, missing, pool);
  }

  const Tally& t_;
  const Pile& pile_;
  const Search& search_;
  int32_t target_;
  const ScoreTable& table_;
  Outlook& out_;
};

}  // namespace

bool Outlook::BetterThan(const Outlook& other) const {
  constexpr double kChanceStep = 1e-9;
  constexpr double kPointStep = 0.5;
  if (success > other.success + kChanceStep) return true;
  if (success < other.success - kChanceStep) return false;
  return points > other.points + kPointStep;
}

void Pile::Add(int32_t suit, int32_t value) {
  if (suit < 0 || suit >= kSeasons || value < 0 || value >= kValues) return;
  const auto s = static_cast<size_t>(suit);
  const auto v = static_cast<size_t>(value);
  card[s][v] += 1;
  ofValue[v] += 1;
  ofSeason[s] += 1;
  total += 1;
}

void Prospects::Use(const Pile& pile) {
  pile_ = &pile;
  if (round_ > 0 && pile == last_) return;
  last_ = pile;
  ++round_;
}

double Prospects::Found(int offers, int pool) {
  const auto work = [&] {
    const double perLook = std::min(1.0, static_cast<double>(pool) / std::max(1, pile_->total));
    return 1 - Power(1 - perLook, offers * kOffer);
  };
  if (offers > kMostOffers || pool >= kPools) return work();
  const size_t i = static_cast<size_t>(offers) * kPools + static_cast<size_t>(pool);
  if (worked_[i] != round_) {
    worked_[i] = round_;
    chance_[i] = work();
  }
  return chance_[i];
}

Outlook Judge(std::span<const HandCard> hand, int32_t best, int32_t money, int32_t target,
              const ScoreTable& table, Prospects& prospects) {
  Outlook out;
  out.best = best;
  out.points = best;
  if (best >= target) {
    // Made: only a better play is worth more now.
    out.success = 1;
    return out;
  }
  const Tally tally(hand);
  const Search search(money, prospects);
  Judging judging(tally, search, target, table, out);
  judging.Flushes();
  judging.Straights();
  judging.Groups();
  return out;
}

}  // namespace sim
