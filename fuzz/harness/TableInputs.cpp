#include <cstddef>
#include <string>

#include "cards/DataManager.h"
#include "cards/TableText.h"
#include "harness/Harness.h"
#include "platform/util/Log.h"

namespace fuzzing {
namespace {

size_t NonEmptyLines(std::string_view text) {
  size_t n = 0;
  for (auto line : table_text::Split(text, '\n')) n += !line.empty();
  return n;
}

}  // namespace

std::string PokerTable(std::string_view bytes) {
  platform::Log::SetEchoToStderr(false);
  platform::LogCapture log;
  DataManager tables;
  tables.LoadPokerText("poker", bytes);
  const size_t lines = NonEmptyLines(bytes);
  if (tables.PokerInfos.size() > lines) return "more cards than non-empty lines";
  if (log.Count(platform::LogLevel::Error) == 0 && tables.PokerInfos.size() != lines)
    return "a line was dropped without an error line";
  return {};
}

std::string SuitTable(std::string_view bytes) {
  platform::Log::SetEchoToStderr(false);
  platform::LogCapture log;
  DataManager tables;
  tables.LoadSuitText("suit", bytes);
  const auto types = static_cast<size_t>(kSuitCount);
  if (tables.Names.size() != types || tables.Chips.size() != types || tables.Mult.size() != types)
    return "not every hand type has a name, chips and a multiplier";
  // A fresh table leaves hand types unset only by stopping at a bad line, and then it must name
  // them; a clean read must set every one of them itself.
  const bool stopped = log.Count(platform::LogLevel::Error) > 0;
  const bool filled = log.ContainsText("种牌型，这些牌型按 0 筹码");
  if (stopped && !filled) return "a read stopped without naming the hand types it left out";
  if (!stopped && filled) return "hand types were left out without an error line";
  return {};
}

}  // namespace fuzzing
