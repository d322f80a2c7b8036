#include "frontends/sdl/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/util/Log.h"

namespace sdlfront {
namespace {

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

// Decodes a WAV file to mono 16-bit samples at `rate`; nothing, with `why`, when it cannot.
std::unique_ptr<std::vector<Sint16>> DecodeWav(const std::string& path, int rate, std::string& why) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
    why = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT cvt{};
  const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, rate);
  if (built < 0) {
    why = SDL_GetError();
    SDL_FreeWAV(data);
    return nullptr;
  }
  std::vector<Uint8> bytes(data, data + length);
  SDL_FreeWAV(data);
  if (built > 0) {
    bytes.resize(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      why = SDL_GetError();
      return nullptr;
    }
    bytes.resize(static_cast<size_t>(cvt.len_cvt));
  }
  auto samples = std::make_unique<std::vector<Sint16>>(bytes.size() / sizeof(Sint16));
  std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(Sint16));
  return samples;
}

}  // namespace

class SdlAudio::Lock {
 public:
  explicit Lock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Lock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

std::unique_ptr<SdlAudio> SdlAudio::Create() {
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  auto audio = Create();
  if (!audio->Start()) return nullptr;
  return audio;
}

bool SdlAudio::Start() {
  if (tried_) return started();
  tried_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlAudio::Mix;
  want.userdata = this;
  // Starts the audio subsystem if needed and opens the device; on failure says why.
  auto open = [&want, this](std::string& why) {
    QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
      return false;
    }
    // Whatever the device wants, SDL converts to it from this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) why = SDL_GetError();
    return device_ != 0;
  };
  std::string why;
  if (!open(why)) {
    // No sound device: the dummy driver keeps every channel and its timing, without sound.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Over any driver named in the environment, which would otherwise win.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string again;
    if (!open(again)) {
      platform::Log::Error("无法打开声音设备，游戏将无声运行 (" + why + ")");
      return false;
    }
    platform::Log::Warning("无法打开声音设备，游戏将无声运行 (" + why + ")");
  }
  // What started before the device opened starts now from its beginning: the music, mostly. The
  // mixing thread is still paused.
  const std::vector<Silent> due = std::exchange(silent_, {});
  for (size_t channel = 0; channel < due.size(); ++channel)
    if (due[channel].playing()) PlayChannel(static_cast<int>(channel), due[channel].path, due[channel].loop);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SdlAudio::~SdlAudio() {
  if (device_) SDL_CloseAudioDevice(device_);  // the mixing thread ends before the clips go
}

void SdlAudio::Mix(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  std::memset(stream, 0, static_cast<size_t>(bytes));
  const size_t wanted = static_cast<size_t>(bytes) / sizeof(Sint16);
  for (Channel& c : audio.channels_) {
    size_t done = 0;
    while (c.clip && done < wanted) {
      const size_t n = std::min(wanted - done, c.clip->size() - c.position);
      SDL_MixAudioFormat(stream + done * sizeof(Sint16),
                         reinterpret_cast<const Uint8*>(c.clip->data() + c.position), AUDIO_S16SYS,
                         static_cast<Uint32>(n * sizeof(Sint16)), audio.volume_);
      done += n;
      c.position += n;
      if (c.position < c.clip->size()) continue;
      c.position = 0;
      if (!c.loop || c.clip->empty()) c.clip = nullptr;
    }
  }
}

int SdlAudio::CreateVoice() {
  int channel = 0;
  if (!freeChannels_.empty()) {
    channel = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    Lock lock(device_);
    channel = static_cast<int>(channels_.size());
    channels_.emplace_back();
    if (!started()) silent_.resize(channels_.size());
  }
  return channel + 1;  // voice 0 stays "none"
}

int SdlAudio::ChannelOf(int voice) const {
  const int channel = voice - 1;
  return channel >= 0 && channel < static_cast<int>(channels_.size()) ? channel : -1;
}

void SdlAudio::DestroyVoice(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0 || std::find(freeChannels_.begin(), freeChannels_.end(), channel) != freeChannels_.end())
    return;
  Stop(voice);
  freeChannels_.push_back(channel);
}

const SdlAudio::Samples* SdlAudio::Clip(const std::string& path) {
  auto it = clips_.find(path);
  if (it == clips_.end()) {
    std::string why;
    auto samples = DecodeWav(path, kRate, why);
    if (!samples) platform::Log::Warning("声音无法读取: " + path + " (" + why + ")");
    it = clips_.emplace(path, std::move(samples)).first;
  }
  return it->second.get();
}

void SdlAudio::PlayChannel(int channel, const std::string& path, bool loop) {
  const Samples* clip = Clip(path);  // decoded before the lock: the mixing thread does not wait
  Lock lock(device_);
  // Whatever sounded on this channel is cut off; an unreadable clip leaves it silent.
  channels_[static_cast<size_t>(channel)] = Channel{clip && !clip->empty() ? clip : nullptr, 0, loop};
}

void SdlAudio::Play(int voice, const platform::AudioClip& clip, bool loop) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (started()) return PlayChannel(channel, clip.path, loop);
  silent_[static_cast<size_t>(channel)] = {clip.path, loop, clip.length > 0 ? clip.length : 0.1};
}

void SdlAudio::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (started()) {
    Lock lock(device_);
    channels_[static_cast<size_t>(channel)].clip = nullptr;
  } else {
    silent_[static_cast<size_t>(channel)] = {};
  }
}

bool SdlAudio::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  if (channel < 0) return false;
  if (!started()) return silent_[static_cast<size_t>(channel)].playing();
  Lock lock(device_);
  return channels_[static_cast<size_t>(channel)].clip != nullptr;
}

int SdlAudio::soundingVoices() const {
  Lock lock(device_);
  return static_cast<int>(
      std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.clip != nullptr; }));
}

void SdlAudio::Advance(double seconds) {
  if (started()) return;
  for (Silent& s : silent_)
    if (!s.loop) s.remaining = std::max(0.0, s.remaining - seconds);
}

int SdlAudio::MixerVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
}

void SdlAudio::SetMasterGain(float gain) {
  Lock lock(device_);
  volume_ = MixerVolume(gain);
}

}  // namespace sdlfront
