#pragma once

// The click every button makes. Silent until the audio manager exists.
inline void PlayButtonClick() {}
