#pragma once

#include <string>
#include <string_view>

// The readers that take outside input, each fed one input as a whole. A reader may reject the
// input (that is what it is for) but must not crash, hang, or break its own promises; each function
// returns what promise broke, or an empty string. The fuzz targets and the corpus replay test share
// these, so an input a fuzzer found is replayed exactly.
namespace fuzzing {

// The card table reader, on `bytes` as the text of the "poker" resource.
std::string PokerTable(std::string_view bytes);
// The hand-type table reader, on `bytes` as the text of the "suit" resource.
std::string SuitTable(std::string_view bytes);
// The JSON reader of the leaderboard's stored scores.
std::string LeaderboardJson(std::string_view bytes);
// The leaderboard file's reader, on `bytes` as the whole of leaderboard.json.
std::string LeaderboardOnDisk(std::string_view bytes);
// The settings file's reader and updater, on `bytes` as the whole of settings.json.
std::string SettingsOnDisk(std::string_view bytes);
// The automation command reader: `bytes` as command lines to a headless Main scene.
std::string Automation(std::string_view bytes);

// The frames one command may step (10 s of game time, longer than any movement) and one input in
// all (50 s, about a round), so that an input runs in well under a second under the sanitizers.
inline constexpr int kAutomationStepLimit = 600;
inline constexpr int kAutomationFrameBudget = 3000;

}  // namespace fuzzing
