#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "frontends/sdl/SpriteCache.h"

namespace sdlfront {

// The first frame's pictures kept on disk as they were made (decoded, scaled, tinted), so that a
// later start reads them back instead of making them again: the background alone takes a start
// twelve milliseconds to inflate, shrink and tint, and a fraction of one to read. An entry holds
// while the file it was made from keeps its size and time. Only what the latest start asked for
// is kept, so the folder holds one screenful.
class PictureCache {
 public:
  struct Key {
    std::string path;
    int width = 0, height = 0;  // 0 x 0: at the file's own size
    Uint32 tint = 0xFFFFFFFF;   // ARGB baked in
  };

  explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The picture as kept, or nothing (none kept, made from another version of its file, or
  // unreadable). Safe on any thread.
  std::optional<SpriteCache::Decoded> Read(const Key& key) const;
  // Keeps a decoded picture; one that could not be read is not kept. Safe on any thread, for
  // different keys at once; a failure only means it is made again next time.
  void Write(const Key& key, const SpriteCache::Decoded& picture) const;
  // Removes what is kept for any other key (a start at another window size, say).
  void KeepOnly(std::span<const Key> keys) const;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path FileOf(const Key& key) const;

  std::filesystem::path folder_;
};

}  // namespace sdlfront
