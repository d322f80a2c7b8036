#pragma once

#include <string_view>

// The largest font size up to `largest` at which `text` stays on one line `width` wide, by an
// estimate of its glyphs' widths (a Chinese character is a square; Latin letters are narrower).
// English names run longer than the Chinese ones the labels were sized for.
int FittingFontSize(std::string_view text, float width, int largest);
