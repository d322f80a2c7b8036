#include <cstdlib>
#include <iostream>
#include <string>

#include "game/GameFixture.h"
#include "soak/Soak.h"

namespace {

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoull(value) : otherwise;
}

}  // namespace

// Random play, checked after every action and frame. A short run here; scripts/soak.sh runs long
// ones, through SIJI_SOAK_FIRST_SEED, SIJI_SOAK_SEEDS and SIJI_SOAK_FRAMES (frames per seed);
// SIJI_SOAK_EVERY_FAILURE=1 prints every failure in full rather than each kind once.
class Soak : public GameTest {};

TEST_F(Soak, RandomPlayKeepsTheBooksAndNeverStops) {
  world.reset();  // the soak makes its own worlds
  log.reset();
  soak::Options options;
  const uint64_t first = FromEnvironment("SIJI_SOAK_FIRST_SEED", 1);
  const uint64_t seeds = FromEnvironment("SIJI_SOAK_SEEDS", 4);
  options.seeds.clear();
  for (uint64_t s = first; s < first + seeds; ++s) options.seeds.push_back(s);
  options.frames = FromEnvironment("SIJI_SOAK_FRAMES", 5000);
  options.dataRoot = scratch / "data";
  options.expectedError = IsRoutineError;
  const soak::Report report = soak::Run(options);
  const std::string text = soak::Format(report, FromEnvironment("SIJI_SOAK_EVERY_FAILURE", 0) != 0);
  std::cout << text << std::flush;
  EXPECT_EQ(report.failureCount, 0u) << "the report above shows them";
  EXPECT_EQ(report.frames, seeds * options.frames);
  // A soak that never gets past the first shop checks little: its games win levels and lose some.
  EXPECT_GT(report.actions, report.frames / 20);
  EXPECT_GT(report.levelsWon, 0u);
  EXPECT_GT(report.gamesLost, 0u);
}
