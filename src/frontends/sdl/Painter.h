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
// the software renderer: once per drawn size) and texts rasterised once per look; both stay cached
// across frames. Commands wholly off the canvas (panels waiting to slide in) are skipped.
class Painter {
 public:
  // Without a font (or when it cannot be opened) texts are skipped, after one error line.
  Painter(SDL_Renderer* renderer, const std::optional<FontFile>& font);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output, then draws every command in order, clipped to the canvas.
  void Draw(const std::vector<platform::DrawCommand>& commands, const Viewport& viewport);

  bool hasFont() const { return font_ != nullptr; }
  const TextCache& texts() const { return texts_; }
  const SpriteCache& sprites() const { return sprites_; }

 private:
  void DrawImage(const platform::DrawCommand& cmd, const Viewport& v);
  void DrawText(const platform::DrawCommand& cmd, const Viewport& v);
  void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, float angle,
            const SDL_FPoint& pivot);
  // The drawn size of an image command, in whole output pixels.
  static SpriteCache::Request SpriteRequest(const platform::DrawCommand& cmd, const Viewport& v);
  TextImage Rasterise(const TextKeyView& key);

  SDL_Renderer* renderer_;
  FontPtr font_;
  TexturePtr white_;  // one white pixel: plain rectangles are it, stretched and tinted
  SpriteCache sprites_;
  TextCache texts_;
  std::vector<SpriteCache::Request> wanted_;  // this frame's pictures, reused from frame to frame
};

}  // namespace sdlfront
