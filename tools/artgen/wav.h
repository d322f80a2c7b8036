#pragma once

#include <filesystem>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 44100;

// Writes `samples` (-1..1, clipped) as a 16-bit mono PCM WAV file at kSampleRate.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace artgen
