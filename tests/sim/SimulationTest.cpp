/*
 * Plays whole games through Simulate and holds their records to the rules of the game, then checks
 * the text FormatReport makes of them. The fixture's Run turns a seed, a number of games and a
 * frame time into one report, and the tests compare such reports with each other or with fixed
 * bounds. The last test needs no game: it fills a report by hand, so each figure in the text can
 * be worked out.
 */
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

namespace {

class SimulationTest : public testing::Test {
 protected:
  // The statics are shared by the whole process, so they are reset on both sides of a test. The
  // asset root is set after the reset, so the reset cannot undo it.
  void SetUp() override {
    platform::Statics::ResetAll();
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  }
  void TearDown() override { platform::Statics::ResetAll(); }

  // By default one game at 30 frames a second; a test names the frame time only when it compares
  // rates.
  static sim::SimulationReport Run(uint64_t seed, int games = 1, float frameTime = 1.0f / 30) {
    sim::SimulationOptions options;
    options.games = games;
    options.seed = seed;
    options.frameTime = frameTime;
    return sim::Simulate(options);
  }
};

TEST_F(SimulationTest, TheBotPlaysWholeGamesFromTheMenuToALoss) {
  const auto report = Run(3, 2);
  ASSERT_EQ(report.games.size(), 2u);
  EXPECT_NE(report.games[0].record, report.games[1].record) << "each game draws from a seed of its own";
  for (const sim::GameResult& game : report.games) {
    const sim::GameRecord& r = game.record;
    EXPECT_FALSE(game.stuck) << game.stuckAt;
    EXPECT_TRUE(r.lost) << "the game ends on the lost-game panel";
    EXPECT_GE(r.level, 2) << "the first level asks for 1 point";
    // One play a level, and one upgrade for every level won.
    EXPECT_EQ(static_cast<int32_t>(r.handTypes.size()), r.level);
    EXPECT_EQ(std::accumulate(r.plays.begin(), r.plays.end(), 0), r.level);
    EXPECT_EQ(r.upgrades, r.level - 1);
    EXPECT_GE(r.purchases, r.level) << "every play needs a bought card";
    EXPECT_GT(r.moneySpent, 0);
    EXPECT_EQ(r.misjudged, 0) << "each play scored what the bot worked out from the game's tables";
    EXPECT_EQ(r.failedClicks, 0);
    EXPECT_EQ(game.errorLines, 0);
    EXPECT_GT(game.frames, 100u);
  }
  EXPECT_TRUE(report.errors.empty()) << report.errors.front();
}

TEST_F(SimulationTest, ASeedGivesTheSameReportEveryTimeAndAnotherSeedOtherGames) {
  const std::string first = sim::FormatReport(Run(5), false);
  // A second run in the same process also shows that the first left nothing behind that changes a
  // game. The false leaves out the timing, which would differ between equal runs.
  EXPECT_EQ(sim::FormatReport(Run(5), false), first);
  EXPECT_NE(sim::FormatReport(Run(6), false), first);
  EXPECT_NE(first.find("Level reached"), std::string::npos);
}

TEST_F(SimulationTest, TheCoarseFrameTimePlaysTheGamesOfPlaysFrameRate) {
  const auto coarse = Run(7);
  const auto fine = Run(7, 1, 1.0f / 60);
  ASSERT_EQ(coarse.games.size(), fine.games.size());
  for (size_t i = 0; i < coarse.games.size(); ++i) {
    // The whole record must match, not just the level reached: a wait that ended differently at
    // one rate could change a purchase or a play.
    EXPECT_EQ(coarse.games[i].record, fine.games[i].record) << "game " << i;
    EXPECT_LT(coarse.games[i].frames, fine.games[i].frames) << "only the waits take fewer frames";
  }
}

TEST(SimulationReportTest, CountsLevelsScoresAndHandTypes) {
  sim::SimulationReport report;
  report.options.games = 3;
  // Totals are 20, 40 and 40, so the median differs from the minimum, and no game ends at level 3,
  // which leaves an empty row between.
  for (int32_t level : {2, 4, 4}) {
    sim::GameResult g;
    g.record.level = level;
    g.record.total = level * 10;
    g.record.lost = true;
    for (int32_t l = 0; l < level; ++l) {
      // Each game opens with one high card and plays pairs after it: 3 high cards and 1 + 3 + 3 =
      // 7 pairs.
      const Suit s = l == 0 ? Suit::HighCard : Suit::Pair;
      g.record.handTypes.push_back(s);
      g.record.plays[static_cast<size_t>(s)] += 1;
      g.record.refreshesByLevel.push_back(l);  // level 2 costs 1 offer, level 4 costs 3
    }
    report.games.push_back(g);
  }
  const std::string text = sim::FormatReport(report, false);
  EXPECT_NE(text.find("Level reached (the level each game was lost in): min 2, median 4, max 4"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("min 20, median 40, max 40"), std::string::npos) << text;
  // A row for every level between the least and the most, empty ones too.
  EXPECT_NE(text.find("    3 | " + std::string(50, ' ') + "     0   0.0%"), std::string::npos) << text;
  // 2 + 4 + 4 levels, one play in each.
  EXPECT_NE(text.find("Hand types played: 10 plays"), std::string::npos) << text;
  EXPECT_NE(text.find("Pair             7  70.0%"), std::string::npos) << text;
  // Level 2 was played by all three games and lost by the first; level 4 by two, both lost.
  EXPECT_NE(text.find("    2       9      3  66.7%   1.0  Pair 100%"), std::string::npos) << text;
  // Neither of the two plays won, hence 0.0%, and both took 3 refreshes, hence the average of 3.0.
  EXPECT_NE(text.find("    4      59      2   0.0%   3.0  Pair 100%"), std::string::npos) << text;
  EXPECT_EQ(text.find("games per second"), std::string::npos) << "no timing without asking";
}

}  // namespace
