#pragma once

// The click every button makes: clip 0 on the audio manager's effects channel. Silent while no
// audio manager is alive.
void PlayButtonClick();
// The sound of touching a playing card: clip 1 on the effects channel.
void PlayCardClick();
