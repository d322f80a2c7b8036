#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "records/LevelItem.h"

// The level table, the data resource "Level".
struct LevelData {
  std::vector<LevelItem> levelDataList;  // in the resource's order

  // The table in `text`, or nothing when the text is not a level table: not JSON, no
  // "levelDataList" array, or an entry missing one of the six fields or holding anything but a
  // 32-bit integer in one.
  static std::optional<LevelData> FromJson(std::string_view text);
};
