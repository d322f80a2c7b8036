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
class SdlAudio : public platform::AudioBackend {
 public:
  // Starts SDL's audio subsystem (if not yet) and opens the mixer. Without a device it falls back
  // to SDL's dummy driver (one log line) so the game runs the same, silently; nothing when even
  // that fails.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const platform::AudioClip& clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetMasterGain(float gain) override;

  // The mixer volume (0..MIX_MAX_VOLUME) a linear gain maps to.
  static int MixerVolume(float gain);
  size_t decodedClips() const { return chunks_.size(); }

 private:
  SdlAudio() = default;
  Mix_Chunk* Chunk(const std::string& path);
  int Channel(int voice) const;

  std::map<std::string, ChunkPtr, std::less<>> chunks_;  // null: the file could not be decoded
  std::vector<int> freeChannels_;
  int channels_ = 0;
};

}  // namespace sdlfront
