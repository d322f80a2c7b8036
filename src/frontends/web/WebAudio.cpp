/*
 * Sends each voice call both to the SilentAudio base, which keeps the playing state, and to the
 * page, which makes the sound, under the same voice number.
 */
#include "frontends/web/WebAudio.h"

#include "frontends/web/PageCalls.h"

namespace webfront {

void WebAudio::DestroyVoice(int voice) {
  page::StopVoice(voice);
  SilentAudio::DestroyVoice(voice);
}

void WebAudio::Play(int voice, const platform::AudioClip& clip, bool loop) {
  SilentAudio::Play(voice, clip, loop);
  page::PlayVoice(voice, clip.path, loop);
}

void WebAudio::Stop(int voice) {
  SilentAudio::Stop(voice);
  page::StopVoice(voice);
}

void WebAudio::SetMasterGain(float gain) {
  SilentAudio::SetMasterGain(gain);
  page::SetGain(gain);
}

}  // namespace webfront
