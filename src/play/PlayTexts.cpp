/*
 * Builds the score texts shown for a play; a shortBy of zero or less counts as target reached.
 */
#include "play/PlayTexts.h"

namespace play_texts {

std::string Forecast(int32_t points, int32_t shortBy) {
  std::string text = "预计得分 " + std::to_string(points) + " · ";
  if (shortBy <= 0) return text + "达到目标";
  return text + "还差 " + std::to_string(shortBy) + " 分";
}

std::string ChipsAdded(int32_t chips) {
  return "+" + std::to_string(chips);
}

}  // namespace play_texts
