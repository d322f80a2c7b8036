#include "frontends/sdl/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/util/Log.h"

namespace sdlfront {
namespace {

// Every sound of the game is mono at 44.1 kHz and nothing is panned, so the mixer runs in mono:
// a clip is then decoded as it is stored, without a conversion to stereo that would double its
// memory (the music: 1.4 MB instead of 2.8) and the time to load it. Buffers of 2048 samples
// (46 ms) wake the mixing thread 21 times a second instead of 43, which is most of what a still
// screen costs with the music on; a tap's sound starts soon enough for a card game.
bool OpenMixer() {
  return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 2048) == 0;
}

// The sound libraries print a page of their own errors when there is no device; the game says
// it in one line instead.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

// Starts the audio subsystem if needed and opens the mixer; on failure says why.
bool StartAudio(std::string& why) {
  QuietStderr quiet;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  if (!OpenMixer()) {
    why = Mix_GetError();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Create() {
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  auto audio = Create();
  if (!audio->Start()) return nullptr;
  return audio;
}

bool SdlAudio::Start() {
  if (tried_) return started_;
  tried_ = true;
  std::string why;
  if (!StartAudio(why)) {
    // No sound device: the dummy driver keeps every channel and its timing, without sound.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Over any driver named in the environment, which would otherwise win.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string again;
    if (!StartAudio(again)) {
      platform::Log::Error("无法打开声音设备，游戏将无声运行 (" + why + ")");
      return false;
    }
    platform::Log::Warning("无法打开声音设备，游戏将无声运行 (" + why + ")");
  }
  started_ = true;
  Mix_AllocateChannels(channels_);
  ApplyVolume();
  // What started before the mixer opened starts now from its beginning: the music, mostly.
  const std::vector<Silent> due = std::exchange(silent_, {});
  for (size_t channel = 0; channel < due.size(); ++channel)
    if (due[channel].playing()) PlayChannel(static_cast<int>(channel), due[channel].path, due[channel].loop);
  return true;
}

SdlAudio::~SdlAudio() {
  if (!started_) return;
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
}

int SdlAudio::CreateVoice() {
  int channel = 0;
  if (!freeChannels_.empty()) {
    channel = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    channel = channels_++;
    if (started_)
      Mix_AllocateChannels(channels_);
    else
      silent_.resize(static_cast<size_t>(channels_));
  }
  return channel + 1;  // voice 0 stays "none"
}

int SdlAudio::Channel(int voice) const {
  const int channel = voice - 1;
  return channel >= 0 && channel < channels_ ? channel : -1;
}

void SdlAudio::DestroyVoice(int voice) {
  const int channel = Channel(voice);
  if (channel < 0 || std::find(freeChannels_.begin(), freeChannels_.end(), channel) != freeChannels_.end())
    return;
  Stop(voice);
  freeChannels_.push_back(channel);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it == chunks_.end()) {
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) platform::Log::Warning("声音无法读取: " + path + " (" + Mix_GetError() + ")");
    it = chunks_.emplace(path, std::move(chunk)).first;
  }
  return it->second.get();
}

void SdlAudio::PlayChannel(int channel, const std::string& path, bool loop) {
  Mix_Chunk* chunk = Chunk(path);
  if (!chunk) {
    Mix_HaltChannel(channel);  // an unreadable clip still cuts off what sounded
    return;
  }
  // A chunk already on this channel is halted and replaced.
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::Play(int voice, const platform::AudioClip& clip, bool loop) {
  const int channel = Channel(voice);
  if (channel < 0) return;
  if (started_) return PlayChannel(channel, clip.path, loop);
  silent_[static_cast<size_t>(channel)] = {clip.path, loop, clip.length > 0 ? clip.length : 0.1};
}

void SdlAudio::Stop(int voice) {
  const int channel = Channel(voice);
  if (channel < 0) return;
  if (started_)
    Mix_HaltChannel(channel);
  else
    silent_[static_cast<size_t>(channel)] = {};
}

bool SdlAudio::IsPlaying(int voice) const {
  const int channel = Channel(voice);
  if (channel < 0) return false;
  if (!started_) return silent_[static_cast<size_t>(channel)].playing();
  return Mix_Playing(channel) != 0;
}

int SdlAudio::soundingVoices() const {
  return started_ ? Mix_Playing(-1) : 0;
}

void SdlAudio::Advance(double seconds) {
  if (started_) return;
  for (Silent& s : silent_)
    if (!s.loop) s.remaining = std::max(0.0, s.remaining - seconds);
}

int SdlAudio::MixerVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudio::ApplyVolume() const {
  Mix_MasterVolume(volume_);
  Mix_VolumeMusic(volume_);
}

void SdlAudio::SetMasterGain(float gain) {
  volume_ = MixerVolume(gain);
  if (started_) ApplyVolume();
}

}  // namespace sdlfront
