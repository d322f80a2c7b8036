#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frontends/sdl/SdlHandles.h"

namespace sdlfront {

// What decides how a text looks once rasterised. The colour is not part of it: texts are
// rasterised in white and tinted when drawn, so a fading or recoloured label costs nothing.
struct TextKeyView {
  std::string_view text;
  int pixelSize = 0;
  int wrapWidth = 0;  // pixels; 0: break lines only at newlines
  int align = 0;      // alignment of wrapped lines, as platform::HAlign
};

struct TextImage {
  TexturePtr texture;  // null when the text could not be rasterised
  int width = 0;
  int height = 0;
};

// Rasterised texts, each distinct key rasterised once and kept while it is drawn. Texts that
// have not been drawn for a while (an old score, a closed popup) are freed.
class TextCache {
 public:
  using Rasterise = std::function<TextImage(const TextKeyView&)>;
  static constexpr uint64_t kKeepFrames = 120;

  explicit TextCache(Rasterise rasterise) : rasterise_(std::move(rasterise)) {}

  const TextImage& Get(const TextKeyView& key);
  // Ends a frame; every so often frees what has not been drawn for kKeepFrames frames.
  void EndFrame();
  void Clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  uint64_t rasterised() const { return rasterised_; }

 private:
  struct Key {
    std::string text;
    int pixelSize, wrapWidth, align;
  };
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.pixelSize, a.wrapWidth, a.align, a.text) <
             std::tie(b.pixelSize, b.wrapWidth, b.align, b.text);
    }
  };
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };

  Rasterise rasterise_;
  std::map<Key, Entry, Less> entries_;
  uint64_t frame_ = 0;
  uint64_t rasterised_ = 0;
};

}  // namespace sdlfront
