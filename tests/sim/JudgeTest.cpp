#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "cards/Poker.h"
#include "game/RoundScoreTable.h"
#include "sim/HandChoice.h"
#include "sim/Outlook.h"

namespace {

using sim::HandCard;

// Judge's rule without its shortcuts: every unfinished hand is listed and weighed, none passed over.
constexpr double kAverageChips = 95.0 / 13;
constexpr double kUnfound = 0.9;

// Up to six numbers, kept in place: the test weighs thousands of hands, in the sanitizer build too.
struct Few {
  std::array<int32_t, 6> items{};
  size_t count = 0;
  void push_back(int32_t x) { items[count++] = x; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  int32_t operator[](size_t i) const { return items[i]; }
  const int32_t* begin() const { return items.data(); }
  const int32_t* end() const { return items.data() + count; }
  void SortHighestFirst() {
    std::sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
  }
};

struct Unfinished {
  Suit suit;
  double chips;
  Few pool;  // for each missing card, how many cards of the pile would do
};

// The hand's chips by value, by season and by card, highest first.
struct Held {
  std::array<Few, 15> ofValue;
  std::array<Few, 4> ofSeason;
  std::array<std::array<Few, 15>, 4> ofCard;

  explicit Held(std::span<const HandCard> hand) {
    for (const HandCard& c : hand) {
      const auto s = static_cast<size_t>(c.suit);
      const auto v = static_cast<size_t>(c.value);
      ofValue[v].push_back(c.chips);
      ofSeason[s].push_back(c.chips);
      ofCard[s][v].push_back(c.chips);
    }
    for (auto& chips : ofValue) chips.SortHighestFirst();
    for (auto& chips : ofSeason) chips.SortHighestFirst();
    for (auto& row : ofCard)
      for (auto& chips : row) chips.SortHighestFirst();
  }
};

int32_t SumOfBest(const Few& chips, size_t n) {
  int32_t sum = 0;
  for (size_t i = 0; i < std::min(n, chips.size()); ++i) sum += chips[i];
  return sum;
}

std::vector<Unfinished> EveryUnfinishedHand(std::span<const HandCard> hand, const sim::Pile& pile) {
  std::vector<Unfinished> all;
  all.reserve(128);
  const Held held(hand);
  for (size_t s = 0; s < 4; ++s) {
    const auto& chips = held.ofSeason[s];
    const int missing = 5 - static_cast<int>(std::min<size_t>(chips.size(), 5));
    Unfinished flush{Suit::Flush, SumOfBest(chips, 5) + missing * kAverageChips, {}};
    for (int i = 0; i < missing; ++i) flush.pool.push_back(pile.ofSeason[s] - i);
    all.push_back(flush);
  }
  for (int low = 2; low <= 11; ++low) {
    const auto inRun = [low](size_t v) {
      return v >= static_cast<size_t>(low) && v < static_cast<size_t>(low) + 4;
    };
    // Any fifth card: the best of those the run leaves.
    Unfinished run{Suit::Straight, 0, {}};
    int32_t fifth = -1;
    for (size_t v = 0; v < 15; ++v) {
      const auto& chips = held.ofValue[v];
      if (inRun(v) && chips.empty()) run.pool.push_back(pile.ofValue[v]);
      if (inRun(v)) run.chips += chips.empty() ? Poker::BaseChips(static_cast<int32_t>(v)) : chips[0];
      const size_t used = inRun(v) ? 1 : 0;
      if (chips.size() > used) fifth = std::max(fifth, chips[used]);
    }
    if (fifth >= 0) {
      run.chips += fifth;
    } else {
      run.pool.push_back(pile.total);
      run.chips += kAverageChips;
    }
    all.push_back(run);
    // A fifth card of the season.
    for (size_t s = 0; s < 4; ++s) {
      Unfinished flushRun{Suit::SF, 0, {}};
      int32_t other = -1;
      for (size_t v = 0; v < 15; ++v) {
        const auto& chips = held.ofCard[s][v];
        if (!inRun(v)) {
          if (!chips.empty()) other = std::max(other, chips[0]);
        } else if (chips.empty()) {
          flushRun.pool.push_back(pile.card[s][v]);
          flushRun.chips += Poker::BaseChips(static_cast<int32_t>(v));
        } else {
          flushRun.chips += chips[0];
        }
      }
      if (other >= 0) {
        flushRun.chips += other;
      } else {
        flushRun.pool.push_back(pile.ofSeason[s] - static_cast<int>(flushRun.pool.size()));
        flushRun.chips += kAverageChips;
      }
      all.push_back(flushRun);
    }
  }
  // `size` cards of value v: what they bring, and the pool of each missing one.
  const auto group = [&](size_t v, int size, int32_t& chips, Few& pool) {
    const int missing = std::max(0, size - static_cast<int>(held.ofValue[v].size()));
    chips += SumOfBest(held.ofValue[v], static_cast<size_t>(size)) +
             missing * Poker::BaseChips(static_cast<int32_t>(v));
    for (int i = 0; i < missing; ++i) pool.push_back(pile.ofValue[v] - i);
  };
  for (size_t v = 0; v < 15; ++v) {
    if (held.ofValue[v].empty()) continue;
    for (const auto& [suit, size] : {std::pair{Suit::Four, 4}, {Suit::Three, 3}, {Suit::Pair, 2}}) {
      int32_t chips = 0;
      Few pool;
      group(v, size, chips, pool);
      all.push_back({suit, static_cast<double>(chips), pool});
    }
    for (size_t w = 0; w < 15; ++w) {
      if (w == v || held.ofValue[w].empty()) continue;
      for (const auto& [suit, size] : {std::pair{Suit::FullHouse, 3}, {Suit::TwoPair, 2}}) {
        if (suit == Suit::TwoPair && w < v) continue;
        int32_t chips = 0;
        Few pool;
        group(v, size, chips, pool);
        group(w, 2, chips, pool);
        all.push_back({suit, static_cast<double>(chips), pool});
      }
    }
  }
  return all;
}

sim::Outlook PlainJudge(std::span<const HandCard> hand, int32_t best, int32_t money, int32_t target,
                        const ScoreTable& table, sim::Prospects& prospects) {
  sim::Outlook out;
  out.best = best;
  out.points = best;
  if (best >= target) {
    out.success = 1;
    return out;
  }
  for (const Unfinished& u : EveryUnfinishedHand(hand, prospects.pile())) {
    const int missing = static_cast<int>(u.pool.size());
    if (missing < 1 || missing > 3) continue;
    const double points = (table.Chips(u.suit) + u.chips) * table.Mult(u.suit);
    const int offers = std::max(0, money - 2 * missing - 1);
    double found = 1;
    for (int pool : u.pool) found = pool <= 0 ? 0 : found * prospects.Found(offers, pool);
    const double chance = kUnfound * found;
    if (chance <= 0) continue;
    if (points >= target) out.success = std::max(out.success, chance);
    out.points = std::max(out.points, chance * points);
  }
  return out;
}

HandCard C(int32_t suit, int32_t value, int32_t extra = 0) {
  return {suit, value, Poker::BaseChips(value) + extra};
}

// Judge passes over the hands that cannot lift what it has already counted on; that must never change
// its answer, to the last bit: the bot's choices, and so every game, hang on it. Hands and piles of few
// values and seasons make groups and runs; targets from reached at once to out of reach, and money
// from none to plenty, make the shortcuts apply and fail to.
TEST(JudgeTest, AgreesToTheBitWithWeighingEveryUnfinishedHand) {
  std::mt19937 random(23);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  sim::Prospects prospects, plainProspects;  // kept from trial to trial, as the bot keeps its own
  for (int trial = 0; trial < 3000; ++trial) {
    ScoreTable table = RoundScoreTable();
    if (trial % 3 == 0)
      for (size_t k = 0; k < table.chips.size(); ++k) {
        table.chips[k] += pick(-5, 30);
        table.mult[k] = pick(0, 8);
      }
    const int lowest = pick(0, 10);
    const int spread = pick(3, 15 - lowest);
    const int seasons = pick(1, 4);
    const auto card = [&] {
      return C(pick(0, seasons - 1), lowest + pick(0, spread - 1), pick(0, 3) == 0 ? pick(1, 20) : 0);
    };
    std::vector<HandCard> hand;
    for (int n = pick(0, 6); n > 0; --n) hand.push_back(card());
    sim::Pile pile;
    for (int n = pick(0, 40); n > 0; --n) {
      const HandCard c = card();
      pile.Add(c.suit, c.value);
    }
    for (int n = pick(0, 10); n > 0; --n) pile.Add(pick(0, 3), pick(2, 14));
    const int32_t best = sim::BestChoice(hand, table).points;
    const int32_t target = trial % 7 == 0 ? best : pick(1, 1500);
    const int32_t money = pick(0, 40);
    prospects.Use(pile);
    plainProspects.Use(pile);
    const sim::Outlook fast = sim::Judge(hand, best, money, target, table, prospects);
    const sim::Outlook plain = PlainJudge(hand, best, money, target, table, plainProspects);
    ASSERT_EQ(fast.success, plain.success) << "trial " << trial;
    ASSERT_EQ(fast.points, plain.points) << "trial " << trial;
    ASSERT_EQ(fast.best, plain.best) << "trial " << trial;
    // The shop passes over purchases short of the target once one reaches it, trusting this.
    if (best < target) {
      ASSERT_LE(fast.success, 0.9) << "trial " << trial;
    }
  }
}

}  // namespace
