#include <string>

#include "harness/Harness.h"
#include "platform/util/JsonInts.h"

namespace fuzzing {

std::string LeaderboardJson(std::string_view bytes) {
  const auto scores = platform::ParseIntArray(bytes);
  if (!scores) return {};
  // What was read is written back compact and reads back the same.
  const std::string written = platform::WriteIntArray(*scores);
  if (written.find_first_of(" \n\r\t") != std::string::npos) return "written scores are not compact";
  const auto again = platform::ParseIntArray(written);
  if (!again || *again != *scores) return "written scores do not read back the same";
  return {};
}

}  // namespace fuzzing
