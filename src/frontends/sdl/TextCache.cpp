/*
 * Finds a text's entry by its key, rasterising it on a miss, and stamps it with the frame number
 * by which EndFrame later judges its age.
 */
#include "frontends/sdl/TextCache.h"

namespace sdlfront {

const TextImage& TextCache::Get(const TextKeyView& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    ++rasterised_;
    Key owned{std::string(key.text), key.pixelSize, key.wrapWidth, key.align};
    it = entries_.emplace(std::move(owned), Entry{rasterise_(key), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.image;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Last drawn in frame 0, a text survives the sweep at 120 and goes at 180.
  std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace sdlfront
