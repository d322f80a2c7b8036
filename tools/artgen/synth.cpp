#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav.h"

namespace artgen {

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float NoteFrequency(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

int Samples(float seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

float PluckEnvelope(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

float PadEnvelope(float t, float length, float fade) {
  if (t < 0 || t > length) return 0;
  const float edge = std::min({t, length - t, fade}) / fade;
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::min(edge, 1.0f));
}

std::vector<float> PluckedString(float frequency, float seconds, float brightness, Noise& noise) {
  // The loop is the delay line, half a sample of averaging filter and an all-pass for the
  // fraction left over, so every note is in tune rather than rounded to a whole-sample period.
  const float loop = static_cast<float>(kSampleRate) / frequency;
  const auto period = static_cast<std::size_t>(std::max(2.0f, std::floor(loop - 0.6f)));
  const float fraction = loop - 0.5f - static_cast<float>(period);
  const float allpass = (1.0f - fraction) / (1.0f + fraction);

  std::vector<float> line(period);
  // Pre-filtered noise: a softer excitation than white noise, so the attack does not hiss.
  float last = 0;
  for (float& s : line) {
    last = last + brightness * (noise.Next() - last);
    s = last;
  }
  std::vector<float> out(static_cast<std::size_t>(Samples(seconds)));
  // A few milliseconds of fade-in take the click off the noise burst that starts the string.
  const float rampLength = static_cast<float>(Samples(0.003f));
  float previous = 0;
  float allpassIn = 0;
  float allpassOut = 0;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float sample = line[pos];
    out[i] = sample * std::min(1.0f, static_cast<float>(i) / rampLength);
    const float averaged = 0.996f * 0.5f * (sample + previous);
    previous = sample;
    allpassOut = allpass * averaged + allpassIn - allpass * allpassOut;
    allpassIn = averaged;
    line[pos] = allpassOut;
    pos = (pos + 1) % period;
  }
  return out;
}

void AddWrapped(std::vector<float>& mix, const std::vector<float>& sound, std::size_t offset, float gain) {
  if (mix.empty()) return;
  for (std::size_t i = 0; i < sound.size(); ++i) mix[(offset + i) % mix.size()] += gain * sound[i];
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

void FadeEdges(std::vector<float>& samples, float seconds) {
  const std::size_t n = std::min(samples.size() / 2, static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

}  // namespace artgen
