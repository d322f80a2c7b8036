#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/Geometry.h"

// The places of n cards on a display row: x = range / n * i + leftLimit, all at height y.
inline std::vector<platform::Vec2> DisplayPlaces(size_t n, float leftLimit, float range, float y) {
  std::vector<platform::Vec2> places;
  places.reserve(n);
  for (size_t i = 0; i < n; ++i)
    places.push_back({range / static_cast<float>(n) * static_cast<float>(i) + leftLimit, y});
  return places;
}
