#pragma once

#include <filesystem>
#include <string_view>

// The player's settings kept between runs, in settings.json beside the leaderboard. This part of
// the game owns the keys "volume", "muted" and "guide"; the file keeps every other key.
class PlayerSettings {
 public:
  // The data folder followed by "/settings.json".
  static std::filesystem::path Path();

  struct Sound {
    float volume = 1;  // the slider's level, 0 to 1, kept while muted
    bool muted = false;
    bool operator==(const Sound&) const = default;
  };
  // The stored sound; a key that is missing or of the wrong kind gives its default, and a volume
  // outside 0..1 is brought inside.
  static Sound ReadSound();
  // Stores both keys; false, logged, when the file could not be written.
  static bool SaveSound(const Sound& sound);

  // Whether the first-game guide was finished or skipped, in this run or an earlier one.
  static bool GuideFinished();
  // Stores the guide's end, "done" or "skipped"; this run remembers it even when the write fails.
  static bool FinishGuide(std::string_view how);
};
