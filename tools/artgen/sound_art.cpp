#include "sound_art.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "synth.h"
#include "wav.h"

namespace artgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Time(std::size_t i) {
  return static_cast<float>(i) / static_cast<float>(kSampleRate);
}

// A soft electric-piano tone: a sine with two quiet overtones under a pluck envelope.
std::vector<float> BellTone(float frequency, float seconds, float decay, float droop) {
  std::vector<float> out(static_cast<std::size_t>(Samples(seconds)));
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // `droop` bends the pitch down over the note, which makes the last notes sigh.
    const float f = frequency * (1.0f - droop * t / seconds) * (1.0f + 0.004f * std::sin(kTwoPi * 5.0f * t));
    phase += kTwoPi * f / static_cast<float>(kSampleRate);
    const float s = std::sin(phase) + 0.28f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase);
    out[i] = s * PluckEnvelope(t, 0.012f, decay);
  }
  return out;
}

struct BellNote {
  float start;
  int midi;
  float length;
};

// Bell notes laid one after another into `seconds` of sound, faded and brought to `peak`.
std::vector<float> Phrase(float seconds, std::initializer_list<BellNote> notes, float peak) {
  std::vector<float> out(static_cast<std::size_t>(Samples(seconds)));
  for (const BellNote& note : notes) {
    const auto tone = BellTone(NoteFrequency(note.midi), note.length, note.length * 0.35f, 0.0f);
    AddWrapped(out, tone, static_cast<std::size_t>(Samples(note.start)), 1.0f);
  }
  FadeEdges(out, 0.004f);
  Normalise(out, peak);
  return out;
}

}  // namespace

std::vector<float> ChipStep() {
  // One high, short bell: it comes once for each counting card, so it must not tire.
  return Phrase(0.16f, {{0.0f, 88, 0.16f}}, 0.4f);
}

std::vector<float> MoneyGained() {
  // Two notes up a fourth, quick: coins landing.
  return Phrase(0.3f, {{0.0f, 86, 0.14f}, {0.07f, 91, 0.23f}}, 0.45f);
}

std::vector<float> MoneySpent() {
  // The same two notes turned down, lower and softer: coins leaving.
  return Phrase(0.26f, {{0.0f, 84, 0.12f}, {0.07f, 79, 0.19f}}, 0.35f);
}

std::vector<float> LevelWon() {
  // Up the major triad to the octave, the last note held.
  return Phrase(0.95f, {{0.0f, 72, 0.3f}, {0.1f, 76, 0.3f}, {0.2f, 79, 0.3f}, {0.32f, 84, 0.63f}}, 0.55f);
}

std::vector<float> Upgrade() {
  // A quick run up the pentatonic: something grew.
  return Phrase(0.5f, {{0.0f, 79, 0.2f}, {0.06f, 81, 0.2f}, {0.12f, 84, 0.2f}, {0.18f, 88, 0.32f}}, 0.45f);
}

std::vector<float> ButtonClick() {
  std::vector<float> out(static_cast<std::size_t>(Samples(0.06f)));
  Noise noise(0x5eed01);
  float phase = 0;
  float smooth = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float f = 900.0f + 700.0f * std::exp(-t / 0.008f);  // a quick downward chirp reads as "tock"
    phase += kTwoPi * f / static_cast<float>(kSampleRate);
    smooth += 0.35f * (noise.Next() - smooth);
    const float tone = std::sin(phase) * PluckEnvelope(t, 0.001f, 0.011f);
    const float tick = smooth * PluckEnvelope(t, 0.0005f, 0.002f);
    out[i] = 0.8f * tone + 0.5f * tick;
  }
  FadeEdges(out, 0.002f);
  Normalise(out, 0.55f);
  return out;
}

std::vector<float> CardClick() {
  std::vector<float> out(static_cast<std::size_t>(Samples(0.08f)));
  Noise noise(0x5eed02);
  float low = 0;
  float lower = 0;
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Band-passed noise (difference of two low-passes) is the snap of the card's edge.
    const float n = noise.Next();
    low += 0.45f * (n - low);
    lower += 0.08f * (n - lower);
    const float band = low - lower;
    const float snap = band * PluckEnvelope(t, 0.0006f, 0.006f);
    // A soft swish of the card sliding before it lands.
    const float swish = band * 0.25f * PluckEnvelope(t - 0.012f, 0.01f, 0.02f);
    phase += kTwoPi * 170.0f / static_cast<float>(kSampleRate);
    const float thump = std::sin(phase) * PluckEnvelope(t, 0.001f, 0.014f);
    out[i] = snap + swish + 0.35f * thump;
  }
  FadeEdges(out, 0.002f);
  Normalise(out, 0.5f);
  return out;
}

std::vector<float> GameOverPhrase() {
  std::vector<float> out(static_cast<std::size_t>(Samples(1.55f)));
  struct Note {
    float start;
    int midi;
    float length;
    float droop;
  };
  // Down the minor pentatonic to the low tonic, the last note sagging.
  const std::array<Note, 5> notes{{{0.00f, 76, 0.5f, 0.0f},
                                   {0.22f, 72, 0.5f, 0.0f},
                                   {0.44f, 69, 0.5f, 0.0f},
                                   {0.66f, 67, 0.6f, 0.0f},
                                   {0.90f, 57, 0.65f, 0.035f}}};
  for (const Note& note : notes) {
    const auto tone = BellTone(NoteFrequency(note.midi), note.length, note.length * 0.45f, note.droop);
    AddWrapped(out, tone, static_cast<std::size_t>(Samples(note.start)), 1.0f);
  }
  // A low hum underneath holds the phrase together.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    out[i] += 0.35f * std::sin(kTwoPi * NoteFrequency(45) * t) * PadEnvelope(t, 1.55f, 0.4f);
  }
  FadeEdges(out, 0.01f);
  Normalise(out, 0.6f);
  return out;
}

std::vector<float> BackgroundMusic() {
  constexpr float kBeat = 0.5f;  // 120 beats a minute, 8 bars of 4 = 16 s
  constexpr int kBeats = 32;
  std::vector<float> mix(static_cast<std::size_t>(Samples(kBeat * kBeats)));
  Noise noise(0x5eed03);
  auto at = [](float beat) { return static_cast<std::size_t>(Samples(beat * kBeat)); };

  // A slow pad, two bars per chord, crossfading into the next and wrapping into the first.
  const std::array<std::array<int, 4>, 4> chords{{
      {48, 55, 64, 67},  // C
      {45, 52, 60, 64},  // A minor
      {41, 48, 57, 67},  // F with an added ninth
      {43, 50, 62, 69},  // G, suspended
  }};
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const float length = 8 * kBeat + 1.2f;
    std::vector<float> pad(static_cast<std::size_t>(Samples(length)));
    for (int note : chords[c]) {
      const float f = NoteFrequency(note);
      for (std::size_t i = 0; i < pad.size(); ++i) {
        const float t = Time(i);
        // Two slightly detuned sines beat slowly against each other, like a soft string section.
        pad[i] += std::sin(kTwoPi * f * 0.9985f * t) + std::sin(kTwoPi * f * 1.0015f * t + 1.0f);
      }
    }
    for (std::size_t i = 0; i < pad.size(); ++i) pad[i] *= PadEnvelope(Time(i), length, 1.0f);
    const std::size_t start = (mix.size() + at(8.0f * static_cast<float>(c)) - at(1.2f)) % mix.size();
    AddWrapped(mix, pad, start, 0.035f);
  }

  // The bass plucks the chord's root on each bar and its fifth on the third beat.
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar / 2)];
    const auto root = PluckedString(NoteFrequency(chord[0] - 12), 2.0f, 0.3f, noise);
    const auto fifth = PluckedString(NoteFrequency(chord[1] - 12), 2.0f, 0.3f, noise);
    AddWrapped(mix, root, at(4.0f * static_cast<float>(bar)), 0.5f);
    AddWrapped(mix, fifth, at(4.0f * static_cast<float>(bar) + 2.0f), 0.3f);
  }

  // The tune, on the five notes C D E G A, plucked, with a quiet echo a dotted beat later.
  struct Note {
    float beat;
    int midi;
  };
  const Note tune[] = {{0, 76},     {1, 79},  {2, 81},  {4, 79},  {5, 76},    {6, 74},  {8, 72},
                       {9, 76},     {10, 69}, {12, 67}, {13, 69}, {14, 72},   {16, 69}, {17, 72},
                       {18, 74},    {19, 76}, {20, 79}, {22, 76}, {23, 74},   {24, 74}, {25, 76},
                       {25.5f, 74}, {26, 69}, {27, 67}, {28, 74}, {30.5f, 72}};
  for (const Note& note : tune) {
    const auto pluck = PluckedString(NoteFrequency(note.midi), 2.5f, 0.55f, noise);
    AddWrapped(mix, pluck, at(note.beat), 0.55f);
    AddWrapped(mix, pluck, at(note.beat + 1.5f), 0.18f);
  }

  Normalise(mix, 0.6f);
  return mix;
}

}  // namespace artgen
