#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlayToALoss.h"
#include "game/GameFixture.h"
#include "platform/util/JsonInts.h"

namespace fs = std::filesystem;

namespace {

// Games started with these seeds lose with four different totals (checked below, not assumed),
// so a score one of them overwrites shows as a missing value.
const std::vector<int> kSeeds = {1, 2, 3, 4};

#ifdef __SANITIZE_ADDRESS__
constexpr int kTrials = 12;  // each game starts several times slower under the sanitizers
#else
constexpr int kTrials = 50;
#endif

class SharedDataFolderTest : public GameTest {
 protected:
  static std::vector<std::string> Args(int seed, const fs::path& data) {
    return {SIJI_EXE, "--headless", "--seed", std::to_string(seed), "--data-dir", data.string()};
  }
  static void Store(const fs::path& data, const std::string& text) {
    fs::create_directories(data);
    std::ofstream(data / "leaderboard.json", std::ios::binary) << text;
  }
  // The file as a save leaves it when it holds `scores`.
  static std::string Expected(std::vector<int32_t> scores) {
    std::sort(scores.begin(), scores.end(), std::greater<>());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    return platform::WriteIntArray(scores);
  }
};

TEST_F(SharedDataFolderTest, FourGamesLosingAtOnceOnOneFolderKeepEveryScore) {
  // Each seed alone, on a folder of its own: its lost game's total.
  std::vector<int32_t> totals;
  for (const int seed : kSeeds) {
    const faults::Played alone = faults::PlayToALoss(Args(seed, scratch / ("alone" + std::to_string(seed))));
    ASSERT_TRUE(alone.lost) << "seed " << seed;
    totals.push_back(alone.total);
  }
  ASSERT_EQ(std::set<int32_t>(totals.begin(), totals.end()).size(), totals.size()) << "four different totals";
  std::vector<int32_t> all = totals;
  all.push_back(1000);
  const std::string expected = Expected(all);

  int spoiled = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const fs::path data = scratch / ("shared" + std::to_string(trial));
    Store(data, "[1000]");
    std::vector<std::unique_ptr<automation::GameProcess>> games;
    std::vector<automation::GameProcess*> driven;
    for (const int seed : kSeeds) {
      games.push_back(std::make_unique<automation::GameProcess>(Args(seed, data)));
      driven.push_back(games.back().get());
    }
    const std::vector<faults::Played> played = faults::PlayTogether(driven);
    for (size_t i = 0; i < played.size(); ++i) {
      EXPECT_EQ(played[i].exitCode, 0);
      EXPECT_TRUE(played[i].lost);
      EXPECT_EQ(played[i].total, totals[i]) << "seed " << kSeeds[i] << " plays the same game as alone";
    }
    const auto file = platform::Files::ReadAllText(data / "leaderboard.json");
    spoiled += file != expected;
    EXPECT_EQ(file, expected);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // settings.json: each game's first-game hints end with its first scored play.
    EXPECT_EQ(names, (std::vector<std::string>{"leaderboard.json", "leaderboard.json.lock", "settings.json"}))
        << "nothing left behind";
  }
  EXPECT_EQ(spoiled, 0) << "of " << kTrials << " trials";
}

TEST_F(SharedDataFolderTest, AGameLeftAtTheMenuDoesNotWipeAScoreStoredMeanwhile) {
  const fs::path data = scratch / "shared";
  Store(data, "[2]");
  // It reads the file when its menu comes up, then waits there.
  automation::GameProcess waiting(Args(3, data));
  waiting.Do({{"cmd", "step"}, {"seconds", 1}});

  const faults::Played other = faults::PlayToALoss(Args(2, data));
  ASSERT_TRUE(other.lost);
  ASSERT_EQ(platform::Files::ReadAllText(data / "leaderboard.json"), Expected({2, other.total}));

  const faults::Played late = faults::PlayTogether({&waiting}).front();
  ASSERT_TRUE(late.lost);
  ASSERT_NE(late.total, other.total);
  EXPECT_EQ(platform::Files::ReadAllText(data / "leaderboard.json"), Expected({2, other.total, late.total}));
  // A game started now shows the best of them all on its menu, the late one's included.
  automation::GameProcess next(Args(5, data));
  next.Do({{"cmd", "step"}, {"seconds", 0.1}});
  const nlohmann::json tree = next.Do({{"cmd", "tree"}})["tree"];
  const nlohmann::json* best = nullptr;
  for (const auto& o : tree)
    if (o.contains("text") && o["text"].get<std::string>().starts_with("最高分：")) best = &o;
  ASSERT_NE(best, nullptr);
  EXPECT_EQ((*best)["text"], "最高分：" + std::to_string(std::max(other.total, late.total)));
}

}  // namespace
