#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/Harness.h"

// Every committed fuzz input, seeds and the inputs fuzzers found alike, goes through the same
// harness as in the fuzz targets, so a fixed fault stays fixed in the ordinary test run.
namespace {

struct Target {
  const char* name;  // the folder under fuzz/corpus
  std::string (*reader)(std::string_view);
};

void PrintTo(const Target& t, std::ostream* os) {
  *os << t.name;
}

class CorpusReplayTest : public testing::TestWithParam<Target> {};

TEST_P(CorpusReplayTest, EveryInputKeepsTheReadersPromises) {
  const auto folder = std::filesystem::path(SIJI_FUZZ_CORPUS) / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(GetParam().reader(bytes.str()), "") << entry.path();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "no seed inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplayTest,
                         testing::Values(Target{"poker_table", fuzzing::PokerTable},
                                         Target{"suit_table", fuzzing::SuitTable},
                                         Target{"leaderboard_json", fuzzing::LeaderboardJson},
                                         Target{"leaderboard_file", fuzzing::LeaderboardOnDisk},
                                         Target{"settings_file", fuzzing::SettingsOnDisk},
                                         Target{"automation", fuzzing::Automation}),
                         [](const testing::TestParamInfo<Target>& p) { return std::string(p.param.name); });

}  // namespace
