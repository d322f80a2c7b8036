#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontends/sdl/FontLocator.h"
#include "frontends/sdl/SdlHandles.h"
#include "frontends/sdl/SpriteCache.h"
#include "frontends/sdl/TextCache.h"
#include "frontends/sdl/Viewport.h"
#include "platform/ui/DrawList.h"

namespace sdlfront {

// Executes a frame's draw commands on an SDL renderer. Pictures are decoded once per file (with
// the software renderer: once per drawn size, see SpriteCache) and texts rasterised once per
// look; both stay cached across frames. What cannot be seen is not drawn: commands wholly off the
// canvas (panels waiting to slide in) and everything under the last command that covers the whole
// canvas with an opaque picture (the menu over the table).
class Painter {
 public:
  // Without a font (or when it cannot be opened) texts are skipped, after one error line.
  Painter(SDL_Renderer* renderer, const std::optional<FontFile>& font);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output, then draws every command in order, clipped to the canvas.
  void Draw(const std::vector<platform::DrawCommand>& commands, const Viewport& viewport);
  // Draws only where the picture changed since the last Draw or Redraw: where the commands flagged
  // in `changed` (and those past the end of `commands`) were and now are. The output must still
  // hold the last picture, as the software renderer's window does (see keepsPicture).
  void Redraw(const std::vector<platform::DrawCommand>& commands, const std::vector<bool>& changed,
              const Viewport& viewport);
  // Whether the output keeps its pixels from one presented frame to the next, so Redraw may be
  // used: true for the software renderer, which draws straight into the window.
  bool keepsPicture() const { return sprites_.exactSizes(); }
  // The share of the canvas the last Draw or Redraw painted: 1 for a whole picture.
  float lastPaintedShare() const { return lastPaintedShare_; }

  bool hasFont() const { return font_ != nullptr; }
  const TextCache& texts() const { return texts_; }
  const SpriteCache& sprites() const { return sprites_; }

 private:
  // A command as it lands on the output: what to copy or fill, where, and the pixels it may touch.
  struct Placed {
    enum class Kind { Nothing, Fill, Copy } kind = Kind::Nothing;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    bool wholeTexture = false;  // no source rectangle
    SDL_FRect dst{};
    float angle = 0;
    SDL_FPoint pivot{};
    SDL_Color colour{255, 255, 255, 255};
    bool blend = true;
    SDL_Rect bounds{};  // empty when nothing is drawn
  };

  Placed Place(const platform::DrawCommand& cmd, const Viewport& v);
  Placed PlaceImage(const platform::DrawCommand& cmd, const Viewport& v);
  Placed PlaceText(const platform::DrawCommand& cmd, const Viewport& v);
  void Paint(const Placed& p);
  // The index of the last command that hides everything before it; 0 when none does.
  size_t FirstVisible(const std::vector<platform::DrawCommand>& commands, const Viewport& v);
  void EndFrame();
  // The drawn size of an image command, in whole output pixels.
  static SpriteCache::Request SpriteRequest(const platform::DrawCommand& cmd, const Viewport& v);

  TextImage Rasterise(const TextKeyView& key);

  SDL_Renderer* renderer_;
  FontPtr font_;
  TexturePtr white_;  // one white pixel: turned plain rectangles are it, stretched and tinted
  SpriteCache sprites_;
  TextCache texts_;
  // Reused from frame to frame, so a frame allocates nothing once they have grown.
  std::vector<SDL_Rect> bounds_;  // per command of the last picture: the pixels it touched
  std::vector<Placed> placed_;
  std::vector<bool> isPlaced_;
  std::vector<SDL_Rect> damage_;
  size_t lastFirst_ = 0;  // FirstVisible of the last picture
  float lastPaintedShare_ = 0;
  bool partial_ = false;
};

}  // namespace sdlfront
