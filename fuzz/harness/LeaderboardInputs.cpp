/*
 * Checks the score reader twice over: in memory, by parsing, writing and parsing again, and on
 * disk, through the game's own loader. In the disk check ParseIntArray's verdict on the raw bytes
 * decides what is demanded. An accepted text must give its scores and stay unchanged in place; a
 * rejected one must give no scores and be moved aside with its text intact.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "records/LeaderboardDataLoader.h"

namespace fuzzing {
namespace {

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("siji_fuzz_scores_" + std::to_string(getpid()));
    std::atexit([] { std::filesystem::remove_all(DataFolder()); });
    return f;
  }();
  return folder;
}

}  // namespace

std::string LeaderboardJson(std::string_view bytes) {
  const auto scores = platform::ParseIntArray(bytes);
  // Rejecting the input breaks no promise; only what was accepted has to survive the round trip.
  if (!scores) return {};
  // What was read is written back compact and reads back the same.
  const std::string written = platform::WriteIntArray(*scores);
  if (written.find_first_of(" \n\r\t") != std::string::npos) return "written scores are not compact";
  const auto again = platform::ParseIntArray(written);
  if (!again || *again != *scores) return "written scores do not read back the same";
  return {};
}

std::string LeaderboardOnDisk(std::string_view bytes) {
  platform::Statics::ResetAll();
  platform::Log::SetEchoToStderr(false);
  // The damaged copy is looked for under the number 1, so a copy left by an earlier input must not
  // be there.
  std::filesystem::remove_all(DataFolder());
  std::filesystem::create_directories(DataFolder());
  platform::Files::SetDataFolderOverride(DataFolder());
  const auto file = DataFolder() / "leaderboard.json";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the loader opens it. Binary mode keeps line ends as they came, for the exact comparisons
  // below.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  const auto expected = platform::ParseIntArray(bytes);
  std::string broken;
  if (LeaderboardDataLoader::GetScoresFromJsonFile() != expected.value_or(std::vector<int32_t>{}))
    broken = "the scores read differ from the file's";
  else if (expected && platform::Files::ReadAllText(file) != std::string(bytes))
    broken = "reading a good file changed it";
  else if (!expected &&
           platform::Files::ReadAllText(DataFolder() / "leaderboard.json.damaged-1") != std::string(bytes))
    broken = "a damaged file's text was not kept";
  else if (!expected && platform::Files::Exists(file))
    broken = "a damaged file was left in place";
  platform::Statics::ResetAll();
  return broken;
}

}  // namespace fuzzing
