#include "frontends/sdl/Painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/util/Log.h"

namespace sdlfront {

using platform::DrawCommand;

namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Tint(SDL_Texture* t, const platform::Color& c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

TexturePtr ToTexture(SDL_Renderer* r, SDL_Surface* s) {
  TexturePtr t(SDL_CreateTextureFromSurface(r, s));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::optional<FontFile>& font)
    : renderer_(renderer), texts_([this](const TextKeyView& key) { return Rasterise(key); }) {
  SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (pixel) {
    SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    white_ = ToTexture(renderer_, pixel.get());
  }
  if (!font) {
    platform::Log::Error("找不到能显示中文的字体，文字将不显示 (no font covering Chinese was found)");
    return;
  }
  font_.reset(TTF_OpenFontIndex(font->path.c_str(), 32, font->index));
  if (!font_) platform::Log::Error("字体无法打开，文字将不显示: " + font->path + " (" + TTF_GetError() + ")");
}

Painter::~Painter() = default;

void Painter::Draw(const std::vector<DrawCommand>& commands, const Viewport& viewport) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Panels rest outside the canvas until they slide in: keep them off the bars.
  const SDL_Rect clip{
      static_cast<int>(std::lround(viewport.left)), static_cast<int>(std::lround(viewport.top)),
      static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const DrawCommand& cmd : commands) {
    if (cmd.kind == DrawCommand::Kind::Image)
      DrawImage(cmd, viewport);
    else
      DrawText(cmd, viewport);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

SDL_Texture* Painter::SpriteTexture(const std::string& path) {
  auto it = sprites_.find(path);
  if (it == sprites_.end()) {
    TexturePtr t(IMG_LoadTexture(renderer_, path.c_str()));
    if (t) {
      SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    } else {
      platform::Log::Warning("图片无法读取: " + path + " (" + IMG_GetError() + ")");
    }
    it = sprites_.emplace(path, std::move(t)).first;
  }
  return it->second.get();
}

void Painter::DrawImage(const DrawCommand& cmd, const Viewport& v) {
  const float fill = std::clamp(cmd.fill, 0.0f, 1.0f);
  if (fill <= 0) return;
  SDL_Texture* texture = cmd.sprite ? SpriteTexture(cmd.sprite->path) : nullptr;
  // No picture (none given, or unreadable): the rectangle in its colour.
  if (!texture) texture = white_.get();
  if (!texture) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);

  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  const float w = cmd.size.x * v.scale, h = cmd.size.y * v.scale;
  // The fill keeps the left part of the picture; it turns with the whole rectangle, about its centre.
  const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))), th};
  const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w * fill, h};
  const SDL_FPoint pivot{w / 2, h / 2};
  Tint(texture, cmd.color);
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, cmd.angle, &pivot, SDL_FLIP_NONE);
}

TextImage Painter::Rasterise(const TextKeyView& key) {
  TextImage image;
  if (!font_ || key.pixelSize <= 0) return image;
  TTF_SetFontSize(font_.get(), key.pixelSize);
  static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  TTF_SetFontWrappedAlign(font_.get(), kAlign[std::clamp(key.align, 0, 2)]);
  const std::string text(key.text);
  SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), SDL_Color{255, 255, 255, 255},
                                              static_cast<Uint32>(key.wrapWidth)));
  if (!s) return image;
  image.texture = ToTexture(renderer_, s.get());
  image.width = s->w;
  image.height = s->h;
  return image;
}

void Painter::DrawText(const DrawCommand& cmd, const Viewport& v) {
  if (!font_ || !cmd.text) return;
  const float w = cmd.size.x * v.scale, h = cmd.size.y * v.scale;
  // Wrap at the rectangle's width, in steps of 8 pixels so a resize reuses most pictures.
  const int wrap = std::max(0, static_cast<int>(w) / 8 * 8);
  const TextImage& image =
      texts_.Get({*cmd.text, static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * v.scale)), wrap,
                  static_cast<int>(cmd.align)});
  if (!image.texture) return;

  const float iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
  float x = 0, y = 0;  // the text's top-left corner relative to the rectangle's
  switch (cmd.align) {
    case platform::HAlign::Left:
      x = 0;
      break;
    case platform::HAlign::Center:
      x = (w - iw) / 2;
      break;
    case platform::HAlign::Right:
      x = w - iw;
      break;
  }
  switch (cmd.valign) {
    case platform::VAlign::Top:
      y = 0;
      break;
    case platform::VAlign::Middle:
      y = (h - ih) / 2;
      break;
    case platform::VAlign::Bottom:
      y = h - ih;
      break;
  }
  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  const SDL_FRect dst{c.x - w / 2 + x, c.y - h / 2 + y, iw, ih};
  // Turn about the rectangle's centre, expressed from the text's own corner.
  const SDL_FPoint pivot{w / 2 - x, h / 2 - y};
  Tint(image.texture.get(), cmd.color);
  SDL_RenderCopyExF(renderer_, image.texture.get(), nullptr, &dst, cmd.angle, &pivot, SDL_FLIP_NONE);
}

}  // namespace sdlfront
