#pragma once

#include <cstdint>
#include <string>

// The texts the scoring display and a scoring card show beyond the hand-type names, kept together
// so that a table of the game's texts can take them over in one place.
namespace play_texts {

// The score a play of the selection would make and how it stands against the level's target:
// "预计得分 60 · 达到目标", or "预计得分 36 · 还差 14 分" when `shortBy` is above 0.
std::string Forecast(int32_t points, int32_t shortBy);

// What a counting card shows as its chips join the play: "+N".
std::string ChipsAdded(int32_t chips);

}  // namespace play_texts
