#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

// A sound the game can play. The engine knows its file and length; a back end that makes
// sound decodes the file itself.
struct AudioClip {
  std::string name;
  std::string path;
  double length = 0;  // seconds; 0 when unknown
};
using ClipRef = std::shared_ptr<const AudioClip>;

// What a front end supplies to make sound. Voices are small integers handed out by the back end.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int CreateVoice() = 0;
  virtual void DestroyVoice(int voice) = 0;
  // Plays `clip` on `voice` from its start, cutting off whatever the voice was playing.
  virtual void Play(int voice, const AudioClip& clip, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // The master level as a linear gain, 0 (silent) to 1 (full).
  virtual void SetMasterGain(float gain) = 0;
  // Time passes for back ends that only pretend to play.
  virtual void Advance(double /*seconds*/) {}
};

// Plays nothing, but keeps each voice "playing" for its clip's length of simulated time, so
// is-playing answers the same in tests as with sound.
class SilentAudio : public AudioBackend {
 public:
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetMasterGain(float gain) override { gain_ = gain; }
  void Advance(double seconds) override;
  float masterGain() const { return gain_; }
  // How many plays have started, by clip name; tests read it.
  const std::map<std::string, int>& plays() const { return plays_; }

 private:
  struct Voice {
    double remaining = 0;
    bool loop = false;
  };
  std::map<int, Voice> voices_;
  std::map<std::string, int> plays_;
  int next_ = 1;
  float gain_ = 1;
};

// The mixer: named exposed parameters in decibels. "MasterVolume" drives the back end's master gain.
class AudioMixer {
 public:
  explicit AudioMixer(AudioBackend* backend) : backend_(backend) {}
  // Sets an exposed parameter; false (and nothing changes) for a name the mixer does not expose.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  void SetBackend(AudioBackend* backend);

  static float DecibelsToGain(float decibels);

 private:
  AudioBackend* backend_;
  float masterDb_ = 0;
};

// The audio services of a world: its back end and its one mixer.
class AudioSystem {
 public:
  AudioSystem();
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  AudioMixer& mixer() { return mixer_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  AudioMixer mixer_;
};

// An audio source: one voice that plays one clip at a time.
class AudioSource : public Component {
 public:
  AudioSource() : Component(NoFrameHooks{}) {}
  ClipRef clip;
  bool loop = false;

  // Plays `clip` from its start; a play while playing restarts it.
  void Play();
  void Stop();
  bool isPlaying() const;
  void Describe(nlohmann::json& fields) const override;

 protected:
  void OnDestroy() override;

 private:
  AudioBackend* backend_ = nullptr;
  int voice_ = 0;
};

}  // namespace platform
