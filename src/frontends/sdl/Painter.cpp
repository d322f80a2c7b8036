#include "frontends/sdl/Painter.h"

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

bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Whether a w x h pixel rectangle centred on c misses the canvas horizontally, turned any way.
bool BesideCanvas(platform::Vec2 c, float w, float h, const Viewport& v) {
  const float r = 0.5f * std::hypot(w, h);
  return c.x + r < v.left || c.x - r > v.left + v.width;
}

// The same, in any direction.
bool OffCanvas(platform::Vec2 c, float w, float h, const Viewport& v) {
  const float r = 0.5f * std::hypot(w, h);
  return BesideCanvas(c, w, h, v) || c.y + r < v.top || c.y - r > v.top + v.height;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::optional<FontFile>& font)
    : renderer_(renderer),
      sprites_(renderer, IsSoftware(renderer)),
      texts_([this](const TextKeyView& key) { return Rasterise(key); }) {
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
  // Pictures new to this frame are decoded together, before anything is drawn.
  wanted_.clear();
  for (const DrawCommand& cmd : commands)
    if (cmd.kind == DrawCommand::Kind::Image && cmd.sprite &&
        !OffCanvas(viewport.ScreenToPixel(cmd.center), cmd.size.x * viewport.scale,
                   cmd.size.y * viewport.scale, viewport))
      wanted_.push_back(SpriteRequest(cmd, viewport));
  sprites_.Prepare(wanted_);
  for (const DrawCommand& cmd : commands) {
    if (cmd.kind == DrawCommand::Kind::Image)
      DrawImage(cmd, viewport);
    else
      DrawText(cmd, viewport);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  texts_.EndFrame();
}

SpriteCache::Request Painter::SpriteRequest(const DrawCommand& cmd, const Viewport& v) {
  return {cmd.sprite->path, static_cast<int>(std::lround(cmd.size.x * v.scale)),
          static_cast<int>(std::lround(cmd.size.y * v.scale))};
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, float angle,
                   const SDL_FPoint& pivot) {
  // The software renderer turns every rotated copy through a temporary surface, even by 0
  // degrees; most rectangles are not turned, and a plain copy is several times cheaper.
  if (angle == 0)
    SDL_RenderCopyF(renderer_, texture, src, &dst);
  else
    SDL_RenderCopyExF(renderer_, texture, src, &dst, angle, &pivot, SDL_FLIP_NONE);
}

void Painter::DrawImage(const DrawCommand& cmd, const Viewport& v) {
  const float fill = std::clamp(cmd.fill, 0.0f, 1.0f);
  if (fill <= 0) return;
  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  float w = cmd.size.x * v.scale, h = cmd.size.y * v.scale;
  if (OffCanvas(c, w, h, v)) return;
  SpriteCache::Picture picture;
  if (cmd.sprite) picture = sprites_.Get(SpriteRequest(cmd, v));
  const bool exact = picture.texture && sprites_.exactSizes();
  if (exact) {
    // The picture was made at this very size: whole pixels keep the copy free of rescaling.
    w = std::round(w);
    h = std::round(h);
  }
  float x = c.x - w / 2, y = c.y - h / 2;
  if (exact && cmd.angle == 0) {
    x = std::round(x);
    y = std::round(y);
  }
  if (!picture.texture && cmd.angle == 0) {
    // No picture (none given, or unreadable): the rectangle in its colour.
    SDL_SetRenderDrawColor(renderer_, Channel(cmd.color.r), Channel(cmd.color.g), Channel(cmd.color.b),
                           Channel(cmd.color.a));
    const SDL_FRect rect{x, y, w * fill, h};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  SDL_Texture* texture = picture.texture ? picture.texture : white_.get();
  if (!texture) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // The fill keeps the left part of the picture; it turns with the whole rectangle, about its centre.
  const int shown = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill)));
  const SDL_Rect src{0, 0, shown, th};
  const SDL_FRect dst{x, y, exact ? static_cast<float>(shown) : w * fill, h};
  const SDL_FPoint pivot{w / 2, h / 2};
  Tint(texture, cmd.color);
  // An opaque picture drawn unturned at full strength needs no blending: the software renderer
  // then copies it straight.
  const bool blend = !picture.opaque || Channel(cmd.color.a) != 255 || cmd.angle != 0;
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  Copy(texture, &src, dst, cmd.angle, pivot);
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
  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  // A text may run taller than its rectangle but never wider than its wrap, so only one beside
  // the canvas (a panel that has slid out) is surely unseen.
  if (BesideCanvas(c, w, h, v)) return;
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
  SDL_FRect dst{c.x - w / 2 + x, c.y - h / 2 + y, iw, ih};
  // Unturned texts land on whole pixels, so the software renderer copies them unscaled.
  if (cmd.angle == 0) {
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
  }
  // Turn about the rectangle's centre, expressed from the text's own corner.
  const SDL_FPoint pivot{w / 2 - x, h / 2 - y};
  Tint(image.texture.get(), cmd.color);
  Copy(image.texture.get(), nullptr, dst, cmd.angle, pivot);
}

}  // namespace sdlfront
