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
  const size_t types = tables.Names.size();
  if (types > static_cast<size_t>(kSuitCount)) return "more hand types than there are";
  if (tables.Chips.size() != types || tables.Mult.size() != types)
    return "names, chips and multipliers disagree";
  if (log.Count(platform::LogLevel::Error) == 0 && types != static_cast<size_t>(kSuitCount))
    return "a hand type was left out without an error line";
  return {};
}

}  // namespace fuzzing
