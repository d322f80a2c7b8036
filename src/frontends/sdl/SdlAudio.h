#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontends/sdl/SdlHandles.h"
#include "platform/audio/Audio.h"

namespace sdlfront {

// Sound through SDL_mixer. Each voice is one mixer channel, so a new play on a voice cuts off
// what it was playing, and a looping voice is the music. Clips are decoded once per file.
//
// The mixer may open after the back end is installed: opening the device and decoding the music
// take a tenth of the window's start-up, which the first frame need not wait for. Until then
// voices play silently, as platform::SilentAudio's do (a loop plays on, a sound for its clip's
// length), and what is still playing when the mixer opens starts from its beginning.
class SdlAudio : public platform::AudioBackend {
 public:
  // A back end whose mixer is not open yet.
  static std::unique_ptr<SdlAudio> Create();
  // A back end with its mixer open; nothing when not even the dummy driver opens.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Starts SDL's audio subsystem (if not yet) and opens the mixer, then plays what the voices are
  // still playing. Without a device it falls back to SDL's dummy driver (one log line) so the game
  // runs the same, silently; false when even that fails (one error line), and the voices then stay
  // silent for good. Only the first call does anything.
  bool Start();
  bool started() const { return started_; }

  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const platform::AudioClip& clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetMasterGain(float gain) override;
  void Advance(double seconds) override;

  // The mixer volume (0..MIX_MAX_VOLUME) a linear gain maps to.
  static int MixerVolume(float gain);
  size_t decodedClips() const { return chunks_.size(); }
  // How many voices are sounding in the open mixer.
  int soundingVoices() const;

 private:
  // A voice's play while the mixer is not open.
  struct Silent {
    std::string path;
    bool loop = false;
    double remaining = 0;  // seconds of a sound that does not loop
    bool playing() const { return !path.empty() && (loop || remaining > 0); }
  };

  SdlAudio() = default;
  Mix_Chunk* Chunk(const std::string& path);
  int Channel(int voice) const;
  void PlayChannel(int channel, const std::string& path, bool loop);
  void ApplyVolume() const;

  std::map<std::string, ChunkPtr, std::less<>> chunks_;  // null: the file could not be decoded
  std::vector<int> freeChannels_;
  int channels_ = 0;
  std::vector<Silent> silent_;  // per channel, until the mixer opens
  int volume_ = MIX_MAX_VOLUME;
  bool started_ = false;
  bool tried_ = false;
};

}  // namespace sdlfront
