#pragma once

enum class Cue;

// The click every button makes: clip 0 on the audio manager's effects channel. Silent while no
// audio manager is alive.
void PlayButtonClick();
// The sound of touching a playing card: clip 1 on the effects channel.
void PlayCardClick();
// One of the cues that follow the numbers (Cue in AudioManager.h), at the master volume. Silent
// while no audio manager is alive.
void PlayCue(Cue cue);
