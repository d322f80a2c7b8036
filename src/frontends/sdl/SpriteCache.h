#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "frontends/sdl/SdlHandles.h"

namespace sdlfront {

// Decoded pictures, kept as textures while they are drawn.
//
// A GPU scales a picture for free when it draws it, so there one texture per picture serves
// every size. The software renderer would rescale and refilter it on every frame, which costs
// more than everything else a frame does; with `exactSizes` each picture is scaled once to
// every pixel size it is drawn at instead, and drawing it is a plain copy. Pictures without
// transparency are marked opaque, which the software renderer copies without blending. The
// full-size decoded picture is never kept, so a large background costs its drawn size only.
class SpriteCache {
 public:
  static constexpr uint64_t kKeepFrames = 300;

  struct Request {
    std::string_view path;
    int width = 0;  // output pixels; ignored without exactSizes
    int height = 0;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;  // null when the file could not be decoded
    bool opaque = false;
  };

  SpriteCache(SDL_Renderer* renderer, bool exactSizes) : renderer_(renderer), exactSizes_(exactSizes) {}

  // Decodes every requested picture that is not cached yet, several at once on worker threads
  // when there are several (the first frame needs a screenful).
  void Prepare(std::span<const Request> wanted);
  // The picture for a request, decoded now if Prepare did not; logs an unreadable file once.
  Picture Get(const Request& request);
  // Ends a painted frame; every so often frees what has not been drawn for kKeepFrames of them.
  void EndFrame();

  bool exactSizes() const { return exactSizes_; }
  size_t size() const { return entries_.size(); }
  uint64_t decoded() const { return decoded_; }

 private:
  struct Key {
    std::string path;
    int width, height;
  };
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.width, a.height, a.path) < std::tie(b.width, b.height, b.path);
    }
  };
  struct KeyView {
    std::string_view path;
    int width, height;
  };
  struct Entry {
    TexturePtr texture;
    bool opaque = false;
    uint64_t lastUsed = 0;
  };
  struct Decoded;

  KeyView KeyOf(const Request& r) const;
  Entry& Insert(const KeyView& key, Decoded decoded);

  SDL_Renderer* renderer_;
  bool exactSizes_;
  std::map<Key, Entry, Less> entries_;
  uint64_t frame_ = 0;
  uint64_t decoded_ = 0;
};

}  // namespace sdlfront
