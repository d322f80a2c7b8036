#include "sim/Outlook.h"

#include <algorithm>
#include <array>
#include <bit>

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

// The hand's cards sorted into what the hand types ask for; chips highest first. Judge builds one for
// every purchase it weighs, so only what is read is set: a group's chips past its count, and a
// season's chips of a value it does not hold, are never looked at.
struct Tally {
  struct Group {
    int count = 0;
    std::array<int32_t, kMaxHandCards> chips;  // the first `count` are set
    void Add(int32_t c) {
      size_t i = static_cast<size_t>(count++);
      chips[i] = c;
      for (; i > 0 && chips[i] > chips[i - 1]; --i) std::swap(chips[i], chips[i - 1]);
    }
  };
  // A season's cards: the flush counts the best five of them.
  struct Season {
    int count = 0;
    int32_t sum = 0;
    int32_t lowest = 0;
    void Add(int32_t c) {
      lowest = count == 0 ? c : std::min(lowest, c);
      sum += c;
      ++count;
    }
    // All but the lowest of six, the most a hand holds.
    int32_t BestFive() const { return count > kFive ? sum - lowest : sum; }
  };
  std::array<Group, kValues> byValue;
  std::array<Season, kSeasons> bySeason;
  uint32_t present = 0;                                     // bit v: a card of value v is held
  std::array<uint32_t, kSeasons> inSeason{};                // bit v: the season holds value v
  std::array<std::array<int32_t, kValues>, kSeasons> card;  // the best chips of (season, value) held
  std::array<int, kMaxHandCards> values{};                  // the values held, lowest first, each once
  int valueCount = 0;
  int32_t mostChips = 0;  // of any card held, and never less than 0

  explicit Tally(std::span<const HandCard> hand) {
    for (const HandCard& c : hand) {
      if (c.value < 0 || c.value >= kValues || c.suit < 0 || c.suit >= kSeasons) continue;
      const auto s = static_cast<size_t>(c.suit);
      const auto v = static_cast<size_t>(c.value);
      byValue[v].Add(c.chips);
      bySeason[s].Add(c.chips);
      present |= 1u << v;
      mostChips = std::max(mostChips, c.chips);
      // A card of fewer than no chips does not count as held in its season's runs.
      if (c.chips < 0) continue;
      const uint32_t bit = 1u << v;
      card[s][v] = inSeason[s] & bit ? std::max(card[s][v], c.chips) : c.chips;
      inSeason[s] |= bit;
    }
    for (uint32_t bits = present; bits && valueCount < static_cast<int>(values.size()); bits &= bits - 1)
      values[static_cast<size_t>(valueCount++)] = std::countr_zero(bits);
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

// Weighs the unfinished hands the tally could grow into. The outlook is the best of what they bring,
// so neither the order they are weighed in nor leaving out those that provably bring no more changes it.
class Judging {
 public:
  Judging(const Tally& tally, const Search& search, int32_t target, const ScoreTable& table, Outlook& out)
      : t_(tally), pile_(search.pile()), search_(search), target_(target), table_(table), out_(out) {}

  // An unfinished hand of type `s` whose counting cards bring `chips`, lacking `missing` cards.
  void Consider(Suit s, double chips, int missing, const int* pool) {
    if (missing < 1 || missing > kMostMissing) return;
    const double points = Points(s, chips);
    if (!CanLift(points)) return;
    Weigh(points, search_.Chance(pool, missing));
  }

  void Flushes() {
    for (int s = 0; s < kSeasons; ++s) {
      const auto& g = t_.bySeason[static_cast<size_t>(s)];
      const int held = std::min(g.count, kFive);
      const int missing = kFive - held;
      int pool[kMostMissing];
      for (int i = 0; i < kMostMissing; ++i) pool[i] = pile_.ofSeason[static_cast<size_t>(s)] - i;
      Consider(Suit::Flush, g.BestFive() + missing * kAverageChips, missing, pool);
    }
  }

  // Four values in a row of one season and a fifth card of that season.
  void SeasonRuns() {
    for (int s = 0; s < kSeasons; ++s) {
      // Five cards of the season with at most three missing need two in the hand.
      if (t_.bySeason[static_cast<size_t>(s)].count < kFive - kMostMissing) continue;
      for (int low = kLowest; low + kRun - 1 <= kHighest; ++low) SeasonRun(s, low);
    }
  }

  // Four values in a row and any fifth card.
  void Straights() {
    // Each of the five cards brings at most what the best card held or the best unknown card brings.
    if (Hopeless(Suit::Straight, kFive * std::max(t_.mostChips, BaseChips(kHighest)))) return;
    for (int low = kLowest; low + kRun - 1 <= kHighest; ++low) {
      const uint32_t run = kRunBits << low;
      if ((t_.present & run) == 0) continue;  // four missing
      int missing = 0;
      int32_t chips = 0;
      int pool[kMostMissing + 1];
      for (int v = low; v < low + kRun; ++v) {
        const auto& g = t_.byValue[static_cast<size_t>(v)];
        if (g.count > 0) {
          chips += g.chips[0];
        } else {
          pool[missing++] = pile_.ofValue[static_cast<size_t>(v)];
          chips += BaseChips(v);
        }
      }
      // The fifth card: the best card the run does not use.
      int32_t fifth = -1;
      for (int i = 0; i < t_.valueCount; ++i) {
        const int v = t_.values[static_cast<size_t>(i)];
        const auto& g = t_.byValue[static_cast<size_t>(v)];
        const int used = (run >> v) & 1u;
        if (g.count > used) fifth = std::max(fifth, g.chips[static_cast<size_t>(used)]);
      }
      if (fifth >= 0) {
        Consider(Suit::Straight, chips + fifth, missing, pool);
      } else {
        pool[missing] = pile_.total;
        Consider(Suit::Straight, chips + kAverageChips, missing + 1, pool);
      }
    }
  }

  // Groups of one value: four and three of a kind, the full house, two pairs and pair built on the
  // values the hand holds.
  void Groups() {
    const int n = t_.valueCount;
    std::array<Part, kMaxHandCards> pair, three, four;
    // The most chips a hand of each type can count, to pass over the types that cannot lift the outlook.
    int32_t mostPair = 0, nextPair = 0, mostThree = 0, mostFour = 0;
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<size_t>(i);
      const int v = t_.values[k];
      const auto& g = t_.byValue[static_cast<size_t>(v)];
      std::array<int32_t, 5> top{};  // top[size]: the best `size` chips of the value held
      for (size_t size = 1; size < top.size(); ++size)
        top[size] = top[size - 1] + (static_cast<int>(size) <= g.count ? g.chips[size - 1] : 0);
      pair[k] = PartOf(v, 2, top[2]);
      three[k] = PartOf(v, 3, top[3]);
      four[k] = PartOf(v, 4, top[4]);
      nextPair = std::max(nextPair, std::min(mostPair, pair[k].chips));
      mostPair = std::max(mostPair, pair[k].chips);
      mostThree = std::max(mostThree, three[k].chips);
      mostFour = std::max(mostFour, four[k].chips);
    }
    if (!Hopeless(Suit::Four, mostFour))
      for (int i = 0; i < n; ++i) Consider(Suit::Four, four[static_cast<size_t>(i)], Part{});
    if (!Hopeless(Suit::FullHouse, mostThree + mostPair))
      for (int i = 0; i < n; ++i) {
        const Part& triple = three[static_cast<size_t>(i)];
        if (Hopeless(Suit::FullHouse, triple.chips + mostPair)) continue;
        for (int j = 0; j < n; ++j)
          if (i != j) Consider(Suit::FullHouse, triple, pair[static_cast<size_t>(j)]);
      }
    if (!Hopeless(Suit::Three, mostThree))
      for (int i = 0; i < n; ++i) Consider(Suit::Three, three[static_cast<size_t>(i)], Part{});
    if (!Hopeless(Suit::TwoPair, mostPair + nextPair))
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
          Consider(Suit::TwoPair, pair[static_cast<size_t>(i)], pair[static_cast<size_t>(j)]);
    if (!Hopeless(Suit::Pair, mostPair))
      for (int i = 0; i < n; ++i) Consider(Suit::Pair, pair[static_cast<size_t>(i)], Part{});
  }

 private:
  static constexpr uint32_t kRunBits = (1u << kRun) - 1;

  double Points(Suit s, double chips) const { return (table_.Chips(s) + chips) * table_.Mult(s); }

  // Whether a hand of `points` could lift the outlook, were it found: by reaching the target while the
  // chance of that can still rise (a chance is never above kUnfound), or by its points times its chance.
  bool CanLift(double points) const {
    return (points >= target_ && out_.success < kUnfound) || kUnfound * points > out_.points;
  }

  // No hand of type `s` whose counting cards bring at most `chips` can lift the outlook: points only
  // grow with chips (for a multiplier of no less than 0), so none of them could.
  bool Hopeless(Suit s, double chips) const { return table_.Mult(s) >= 0 && !CanLift(Points(s, chips)); }

  // Counts a hand of `points` that shows up with chance `found`.
  void Weigh(double points, double found) {
    const double chance = kUnfound * found;
    if (chance <= 0) return;
    if (points >= target_) out_.success = std::max(out_.success, chance);
    out_.points = std::max(out_.points, chance * points);
  }

  void SeasonRun(int s, int low) {
    const uint32_t held = t_.inSeason[static_cast<size_t>(s)];
    const uint32_t run = kRunBits << low;
    if ((held & run) == 0) return;  // four missing
    const auto& row = t_.card[static_cast<size_t>(s)];
    int missing = 0;
    int32_t chips = 0;
    int pool[kMostMissing + 1];
    for (int v = low; v < low + kRun; ++v) {
      if ((held >> v) & 1u) {
        chips += row[static_cast<size_t>(v)];
      } else {
        pool[missing++] = pile_.card[static_cast<size_t>(s)][static_cast<size_t>(v)];
        chips += BaseChips(v);
      }
    }
    int32_t fifth = -1;
    for (uint32_t others = held & ~run; others; others &= others - 1)
      fifth = std::max(fifth, row[static_cast<size_t>(std::countr_zero(others))]);
    if (fifth >= 0) {
      Consider(Suit::SF, chips + fifth, missing, pool);
    } else {
      // Any other card of the season; the run's own missing ones are counted above.
      pool[missing] = pile_.ofSeason[static_cast<size_t>(s)] - missing;
      Consider(Suit::SF, chips + kAverageChips, missing + 1, pool);
    }
  }

  // `size` cards of one value: the chips of those held and the base chips of the missing ones, which
  // are found among the cards of its other seasons in the pile.
  struct Part {
    int32_t chips = 0;
    int missing = 0;
    int pile = 0;  // the cards of the value in the pile; one found leaves one fewer for the next
  };
  Part PartOf(int v, int size, int32_t held) const {
    const int missing = std::max(0, size - t_.byValue[static_cast<size_t>(v)].count);
    return {held + missing * BaseChips(v), missing, pile_.ofValue[static_cast<size_t>(v)]};
  }

  // A group, or two of them (full house and two pairs) in one hand.
  void Consider(Suit s, const Part& a, const Part& b) {
    const int missing = a.missing + b.missing;
    if (missing < 1 || missing > kMostMissing) return;
    const double points = Points(s, a.chips + b.chips);
    if (!CanLift(points)) return;
    int pool[kMostMissing];
    for (int i = 0; i < a.missing; ++i) pool[i] = a.pile - i;
    for (int i = 0; i < b.missing; ++i) pool[a.missing + i] = b.pile - i;
    Weigh(points, search_.Chance(pool, missing));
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
  judging.SeasonRuns();
  judging.Groups();
  judging.Flushes();
  judging.Straights();
  return out;
}

}  // namespace sim
