#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontends/sdl/FontLocator.h"
#include "frontends/sdl/SdlHandles.h"
#include "frontends/sdl/TextCache.h"
#include "frontends/sdl/Viewport.h"
#include "platform/ui/DrawList.h"

namespace sdlfront {

// Executes a frame's draw commands on an SDL renderer. Pictures are decoded once per file and
// texts rasterised once per look; both stay cached across frames.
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

 private:
  void DrawImage(const platform::DrawCommand& cmd, const Viewport& v);
  void DrawText(const platform::DrawCommand& cmd, const Viewport& v);
  SDL_Texture* SpriteTexture(const std::string& path);
  TextImage Rasterise(const TextKeyView& key);

  SDL_Renderer* renderer_;
  FontPtr font_;
  TexturePtr white_;  // one white pixel: plain rectangles are it, stretched and tinted
  std::map<std::string, TexturePtr, std::less<>> sprites_;  // null: the file could not be decoded
  TextCache texts_;
};

}  // namespace sdlfront
