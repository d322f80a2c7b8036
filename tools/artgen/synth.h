#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// A fixed-seed xorshift generator: the same noise, and so the same files, on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}
  // Uniform in -1..1.
  float Next();

 private:
  std::uint32_t state_;
};

float NoteFrequency(int midiNote);
int Samples(float seconds);

// Attack then exponential decay; `decay` is the time to fall to about 37 %.
float PluckEnvelope(float t, float attack, float decay);
// Smooth rise, hold, smooth fall over `length` seconds.
float PadEnvelope(float t, float length, float fade);

// A plucked string (Karplus-Strong): warm, bell-free and cheap.
std::vector<float> PluckedString(float frequency, float seconds, float brightness, Noise& noise);

// Adds `sound` into `mix` at `offset`, wrapping past the end so a loop has no seam.
void AddWrapped(std::vector<float>& mix, const std::vector<float>& sound, std::size_t offset, float gain);
// Scales so that the loudest sample reaches `peak`.
void Normalise(std::vector<float>& samples, float peak);
// Short linear fades at both ends, so one-shot sounds start and stop without a click.
void FadeEdges(std::vector<float>& samples, float seconds);

}  // namespace artgen
