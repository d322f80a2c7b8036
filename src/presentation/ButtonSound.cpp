/*
 * Selects the clip before starting the shared effects channel, since that channel plays whichever
 * clip was set last.
 */
#include "presentation/ButtonSound.h"

#include "presentation/AudioManager.h"

namespace {

void PlayEffect(int clip) {
  AudioManager* audio = AudioManager::instance.get();
  if (!audio) return;
  audio->SetClip(clip);
  audio->PlayFx();
}

}  // namespace

void PlayButtonClick() {
  PlayEffect(0);
}

void PlayCardClick() {
  PlayEffect(1);
}

void PlayCue(Cue cue) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayCue(cue);
}
