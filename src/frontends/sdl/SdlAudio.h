#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace sdlfront {

// Sound through SDL's audio device, mixed here. Each voice is one channel, so a new play on a
// voice cuts off what it was playing, and a looping voice is the music. Clips are decoded once
// per file. The game's few needs (whole clips, loops, one volume) take a page of code, where a
// mixing library would bring a dozen more libraries (MIDI, trackers, codecs) into every start.
//
// The device may open after the back end is installed: opening it and decoding the music take a
// tenth of the window's start-up, which the first frame need not wait for. Until then voices play
// silently, as platform::SilentAudio's do (a loop plays on, a sound for its clip's length), and
// what is still playing when the device opens starts from its beginning.
class SdlAudio : public platform::AudioBackend {
 public:
  // Every sound of the game is mono at 44.1 kHz and nothing is panned, so the mixer runs in mono:
  // a clip is then kept as it is stored, without a conversion to stereo that would double its
  // memory (the music: 1.4 MB instead of 2.8) and the time to load it. Buffers of 2048 samples
  // (46 ms) wake the mixing thread 21 times a second instead of 43, which is most of what a still
  // screen costs with the music on; a tap's sound starts soon enough for a card game.
  static constexpr int kRate = 44100;
  static constexpr Uint16 kBufferSamples = 2048;

  // A back end whose device is not open yet.
  static std::unique_ptr<SdlAudio> Create();
  // A back end with its device open; nothing when not even the dummy driver opens.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Starts SDL's audio subsystem (if not yet) and opens the device, then plays what the voices
  // are still playing. Without a device it falls back to SDL's dummy driver (one log line) so the
  // game runs the same, silently; false when even that fails (one error line), and the voices
  // then stay silent for good. Only the first call does anything.
  bool Start();
  bool started() const { return device_ != 0; }

  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const platform::AudioClip& clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetMasterGain(float gain) override;
  void Advance(double seconds) override;

  // The mixing volume (0..SDL_MIX_MAXVOLUME) a linear gain maps to.
  static int MixerVolume(float gain);
  int volume() const { return volume_; }
  size_t decodedClips() const { return clips_.size(); }
  // How many voices are sounding on the open device.
  int soundingVoices() const;

 private:
  // A decoded clip: mono 16-bit samples at kRate.
  using Samples = std::vector<Sint16>;
  // What a channel sounds; read by the mixing thread, changed under the device's lock.
  struct Channel {
    const Samples* clip = nullptr;  // null: silent
    size_t position = 0;
    bool loop = false;
  };
  // A voice's play while the device is not open.
  struct Silent {
    std::string path;
    bool loop = false;
    double remaining = 0;  // seconds of a sound that does not loop
    bool playing() const { return !path.empty() && (loop || remaining > 0); }
  };
  // Holds the device's lock while alive, so the mixing thread sees whole changes.
  class Lock;

  SdlAudio() = default;
  const Samples* Clip(const std::string& path);
  int ChannelOf(int voice) const;
  void PlayChannel(int channel, const std::string& path, bool loop);
  // The mixing thread's callback: fills `stream` with the sounding channels.
  static void Mix(void* self, Uint8* stream, int bytes);

  std::map<std::string, std::unique_ptr<Samples>, std::less<>> clips_;  // null: could not be decoded
  std::vector<int> freeChannels_;
  std::vector<Channel> channels_;
  std::vector<Silent> silent_;  // per channel, until the device opens
  SDL_AudioDeviceID device_ = 0;
  int volume_ = SDL_MIX_MAXVOLUME;
  bool tried_ = false;
};

}  // namespace sdlfront
