/*
 * Returns the highest number in leaderboard.json, in whatever order they stand, or 0 when there is
 * none to read.
 */
#include "records/BestScore.h"

#include <algorithm>

#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"

int32_t ReadBestScore() {
  const auto text = platform::Files::ReadAllText(platform::Files::DataFolder() / "leaderboard.json");
  if (!text) return 0;
  const auto scores = platform::ParseIntArray(*text);
  // An empty list must stop here, as max_element would return end, which cannot be dereferenced.
  if (!scores || scores->empty()) return 0;
  return *std::max_element(scores->begin(), scores->end());
}
