#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "play/HandPlays.h"

// A hand-type table with round numbers, so that a test's expected points can be read off.
inline ScoreTable RoundScoreTable() {
  ScoreTable t;
  const std::array<std::pair<int32_t, int32_t>, kSuitCount> rows = {
      {{100, 10}, {80, 8}, {60, 6}, {40, 4}, {35, 3}, {25, 3}, {20, 3}, {15, 2}, {10, 2}, {5, 1}, {0, 0}}};
  for (size_t k = 0; k < rows.size(); ++k) {
    t.chips[k] = rows[k].first;
    t.mult[k] = rows[k].second;
  }
  return t;
}
