#pragma once

#include <vector>

namespace artgen {

// Mono samples at kSampleRate, -1..1.
std::vector<float> ButtonClick();
std::vector<float> CardClick();
std::vector<float> GameOverPhrase();
// 16 s that loop without a seam: every note's tail is wrapped round to the start.
std::vector<float> BackgroundMusic();

}  // namespace artgen
