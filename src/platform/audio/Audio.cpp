/*
 * Plays clips through a replaceable back end, with a silent one in place from the start. An
 * AudioSource takes a voice at its first Play and keeps it while the same back end is in use. The
 * mixer remembers the master level in decibels and hands it to each new back end as a gain.
 */
#include "platform/audio/Audio.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"

namespace platform {

int SilentAudio::CreateVoice() {
  // Ids start at 1 and are not reused after a voice is destroyed.
  const int id = next_++;
  voices_[id] = Voice{};
  return id;
}

void SilentAudio::DestroyVoice(int voice) {
  voices_.erase(voice);
}

void SilentAudio::Play(int voice, const AudioClip& clip, bool loop) {
  auto& v = voices_[voice];
  // A clip of unknown length still counts as playing for 0.1 seconds.
  v.remaining = clip.length > 0 ? clip.length : 0.1;
  v.loop = loop;
  ++plays_[clip.name];
}

void SilentAudio::Stop(int voice) {
  // The voice goes back to idle but keeps its id, so it can play again.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second = Voice{};
}

bool SilentAudio::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && (it->second.loop || it->second.remaining > 0);
}

void SilentAudio::Advance(double seconds) {
  for (auto& [id, v] : voices_)
    if (!v.loop) v.remaining = std::max(0.0, v.remaining - seconds);
}

float AudioMixer::DecibelsToGain(float decibels) {
  // From -80 down the gain is exactly 0; above that, -20 gives 0.1 and 0 gives 1.
  if (decibels <= -80.0f) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  if (name != "MasterVolume") return false;
  masterDb_ = decibels;
  if (backend_) backend_->SetMasterGain(DecibelsToGain(decibels));
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  if (name != "MasterVolume") return false;
  decibels = masterDb_;
  return true;
}

void AudioMixer::SetBackend(AudioBackend* backend) {
  backend_ = backend;
  if (backend_) backend_->SetMasterGain(DecibelsToGain(masterDb_));
}

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudio>()), mixer_(backend_.get()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // This destroys the old back end, so the mixer must get the new pointer before its next use.
  backend_ = std::move(backend);
  mixer_.SetBackend(backend_.get());
}

void AudioSource::Play() {
  if (!clip) return;
  AudioBackend& backend = world().audio().backend();
  // A voice number means something only to the back end that issued it, so a changed back end
  // needs a new voice.
  if (backend_ != &backend) {
    backend_ = &backend;
    voice_ = backend.CreateVoice();
  }
  backend.Play(voice_, *clip, loop);
}

void AudioSource::Stop() {
  if (backend_) backend_->Stop(voice_);
}

bool AudioSource::isPlaying() const {
  return backend_ && backend_ == &world().audio().backend() && backend_->IsPlaying(voice_);
}

void AudioSource::Describe(nlohmann::json& fields) const {
  fields["clip"] = clip ? clip->name : "";
  fields["loop"] = loop;
  fields["isPlaying"] = isPlaying();
}

void AudioSource::OnDestroy() {
  // After a replacement, the old voice number must not destroy another source's voice in the new
  // back end.
  if (backend_ && backend_ == &world().audio().backend()) backend_->DestroyVoice(voice_);
  backend_ = nullptr;
}

}  // namespace platform
