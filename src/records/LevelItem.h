#pragma once

#include <cstdint>
#include <string>

// One entry of the level table (docs/GAME_DATA.md says what the values mean).
struct LevelItem {
  int32_t id = 0;
  int32_t levelId = 0;
  int32_t progressId = 0;
  int32_t createTime = 0;
  int32_t zombieType = 0;
  int32_t bornPos = 0;

  // The default text form of a record: its type's name.
  std::string ToString() const { return "LevelItem"; }
};
