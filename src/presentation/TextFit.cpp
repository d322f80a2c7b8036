/*
 * Adds up the text's estimated width in ems, one UTF-8 character at a time, then divides the line
 * width by it.
 */
#include "presentation/TextFit.h"

#include <algorithm>
#include <cmath>

int FittingFontSize(std::string_view text, float width, int largest) {
  float ems = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ems += (lead >= 'A' && lead <= 'Z') || (lead >= '0' && lead <= '9') ? 0.7f : 0.58f;
      ++i;
      continue;
    }
    ems += 1;  // Chinese, full-width forms and the rest: a square, to be safe
    i += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  }
  if (ems <= 0) return largest;
  // "Buy" is 0.7 + 0.58 + 0.58 = 1.86 ems, so width 93 gives size 50.
  return std::clamp(static_cast<int>(std::floor(width / ems)), 1, largest);
}
