#pragma once

#include <vector>

namespace artgen {

// Mono samples at kSampleRate, -1..1.
std::vector<float> ButtonClick();
std::vector<float> CardClick();
std::vector<float> GameOverPhrase();
// The scoring's and the economy's short cues, each well under the 0.5 s between two chip steps.
std::vector<float> ChipStep();
std::vector<float> MoneyGained();
std::vector<float> MoneySpent();
std::vector<float> LevelWon();
std::vector<float> Upgrade();
// 16 s that loop without a seam: every note's tail is wrapped round to the start.
std::vector<float> BackgroundMusic();

}  // namespace artgen
