#pragma once

#include <cstdint>

// Card editions. No rule of the game reads them yet.
enum class Mask : int32_t {
  None = 0,
  Foil = 1,
  Holographic = 2,
  Polychrome = 3,
  Negative = 4,
};
