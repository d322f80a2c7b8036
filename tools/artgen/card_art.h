#pragma once

#include <string>

#include "canvas.h"
#include "text.h"

namespace artgen {

inline constexpr int kCardWidth = 150;
inline constexpr int kCardHeight = 210;
inline constexpr int kLowestValue = 2;
inline constexpr int kHighestValue = 14;

// "春", "夏", "秋", "冬" for suits 0..3.
std::string SeasonName(int suit);
// The zodiac animal a rank carries; 14, the highest, is the cat.
std::string AnimalName(int value);
// Every character the cards draw, for choosing a font that has them all.
std::u32string CardCharacters();

Canvas CardFace(TextPainter& text, int suit, int value);
Canvas CardBack(TextPainter& text);

}  // namespace artgen
