#pragma once

#include <cstdint>

#include "platform/resources/Sprite.h"

// One card of the deck as a plain value record; copied wherever it is passed or stored.
struct PokerInfo {
  int32_t suit = 0;   // season: 0 spring, 1 summer, 2 autumn, 3 winter
  int32_t value = 0;  // rank within 0..14; 14 is the highest
  platform::SpriteRef sprite;
  int32_t buyPrice = 0;
  int32_t level = 1;
  int32_t sellPrice = 0;
};
