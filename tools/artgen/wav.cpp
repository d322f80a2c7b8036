/*
 * Builds the whole WAV image in memory, header first and then the samples, and writes it out in
 * one go. The header's sizes come from the sample count, so nothing is patched afterwards.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string_view>

namespace artgen {

namespace {

// RIFF is little-endian whatever the machine is, so bytes are written one by one.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put(std::string& out, std::string_view tag) {
  out.append(tag);
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBits = 16;
  constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  std::string out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);  // size of the PCM format block
  Put(out, 1, 2);   // PCM
  Put(out, kChannels, 2);
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kBlockAlign, 4);
  Put(out, kBlockAlign, 2);
  Put(out, kBits, 2);
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (float s : samples) {
    // Clamping first keeps the result within 16 bits: 2.0 gives 32767, -1 gives -32767.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint16_t>(v), 2);
  }

  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open ends here too, since writing to an unopened stream sets its error state.
  if (!stream) {
    std::cerr << file.string() << ": could not write\n";
    return false;
  }
  return true;
}

}  // namespace artgen
