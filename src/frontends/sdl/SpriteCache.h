#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frontends/sdl/SdlHandles.h"

namespace sdlfront {

// Decoded pictures, kept as textures while they are drawn.
//
// A GPU scales a picture for free when it draws it, so there one texture per picture serves
// every size. The software renderer would rescale and refilter a picture every time it draws it;
// with `exactSizes` a picture drawn smaller than its file (a card face, the background) or small
// anyway gets a copy scaled once to each pixel size it is drawn at, so drawing it is a plain copy.
// Pictures blown up large (a panel's frame) keep one texture at their own size, as a copy per
// size would cost far more memory than the occasional scaled redraw costs time; but one drawn at
// the same size frame after frame (under wobbling cards) earns a copy at that size after
// kPromoteFrames painted frames in a row (see Request::repeated). So does a picture drawn with the
// same tint (colour and alpha) frame after frame: the copy has the tint baked in, so the software
// renderer copies or blends it without modulating every pixel. A picture of one
// colour throughout is no texture at all, only that colour: it is drawn as a filled rectangle.
// Pictures without transparency are marked opaque, which the software renderer copies without
// blending. The decoded file itself is never kept.
class SpriteCache {
 public:
  static constexpr uint64_t kKeepFrames = 120;
  // A scaled copy is made when it has no more pixels than the file, or no more than this.
  static constexpr int kSmallCopyPixels = 160 * 160;
  static constexpr uint64_t kPromoteFrames = 30;

  struct Request {
    std::string_view path;
    int width = 0;  // output pixels; ignored without exactSizes
    int height = 0;
    SDL_Color tint{255, 255, 255, 255};  // the colour it is drawn with, which a copy may bake in
    // Counts towards a promoted copy: set where the drawing is repeated for want of one (a
    // partial redraw under something that moves), not for whole pictures.
    bool repeated = false;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;  // null for a picture of one colour, or an unreadable file
    bool readable = false;
    bool opaque = false;
    bool uniform = false;  // one colour throughout: `colour`
    SDL_Color colour{255, 255, 255, 255};
    bool exact = false;   // the texture is the requested size
    bool tinted = false;  // the requested tint is baked in: draw it untinted
  };

  // What decoding hands back: the file's size and look, and pixels in the renderer's format at
  // the size they will be kept at; or why there are none.
  struct Decoded {
    SurfacePtr surface;
    int sourceWidth = 0, sourceHeight = 0;
    bool opaque = false;
    bool uniform = false;
    SDL_Color colour{255, 255, 255, 255};
    std::string error;
  };
  SpriteCache(SDL_Renderer* renderer, bool exactSizes) : renderer_(renderer), exactSizes_(exactSizes) {}

  // The picture for a request, decoded when first asked for; logs an unreadable file once.
  Picture Get(const Request& request);
  // Ends a painted frame; every so often frees what has not been drawn for kKeepFrames of them.
  void EndFrame();

  bool exactSizes() const { return exactSizes_; }
  size_t size() const { return entries_.size(); }
  uint64_t decoded() const { return decoded_; }

 private:
  static constexpr Uint32 kNoTint = 0xFFFFFFFF;
  struct Key {
    std::string path;
    int width, height;      // 0 x 0: the picture at its own size
    Uint32 tint = kNoTint;  // ARGB baked into the copy
  };
  struct KeyView {
    std::string_view path;
    int width, height;
    Uint32 tint = kNoTint;
  };
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.width, a.height, a.tint, a.path) < std::tie(b.width, b.height, b.tint, b.path);
    }
  };
  // How many painted frames in a row a promotion has been asked for.
  struct Streak {
    uint64_t count = 0;
    uint64_t lastFrame = 0;
  };
  struct Entry {
    TexturePtr texture;
    Picture picture;
    uint64_t lastUsed = 0;
  };
  // What is known of a file once decoded, so later sizes find their entry without decoding.
  struct Source {
    int width = 0, height = 0;
    bool uniform = false;
  };

  // The entry a request is served from, as far as the sources seen so far tell.
  KeyView KeyOf(const Request& r) const;
  // Keeps a decoded picture under the key the size policy gives it, or under `requested` itself.
  Entry& Insert(const KeyView& requested, Decoded decoded, bool asRequested = false);
  // The promoted copy for `entry`'s request, once it has been asked for long enough; or null.
  Entry* Promoted(const Request& request, const Entry& entry);

  SDL_Renderer* renderer_;
  bool exactSizes_;
  std::map<Key, Entry, Less> entries_;
  std::map<std::string, Source, std::less<>> sources_;
  std::map<Key, Streak, Less> streaks_;
  uint64_t frame_ = 0;
  uint64_t decoded_ = 0;
};

}  // namespace sdlfront
