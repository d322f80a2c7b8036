#include "frontends/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/util/Log.h"

namespace sdlfront {

using platform::DrawCommand;

namespace {

// Damage rectangles closer than this are painted as one.
constexpr int kMergeGap = 8;
// Past this many separate rectangles, or this share of the canvas, the whole picture is redrawn.
constexpr size_t kMaxDamageRects = 16;
constexpr float kMaxDamageShare = 0.5f;

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToColour(const platform::Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_Color Multiply(SDL_Color a, SDL_Color b) {
  auto m = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x * y + 127) / 255); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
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

SDL_Rect ViewportRect(const Viewport& v) {
  return {static_cast<int>(std::lround(v.left)), static_cast<int>(std::lround(v.top)),
          static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

// Half the extent of a w x h rectangle turned by `angle` degrees, along x and along y: the
// rectangle itself when it is not turned.
platform::Vec2 Reach(float w, float h, float angle) {
  if (angle == 0) return {w / 2, h / 2};
  const float r = angle * 3.14159265358979f / 180.0f, cs = std::fabs(std::cos(r)),
              sn = std::fabs(std::sin(r));
  return {(w * cs + h * sn) / 2, (w * sn + h * cs) / 2};
}

// Whether a w x h pixel rectangle centred on c, turned by `angle`, misses the canvas horizontally
// (a panel resting beside it until it slides in).
bool BesideCanvas(platform::Vec2 c, float w, float h, float angle, const Viewport& v) {
  const float reach = Reach(w, h, angle).x;
  return c.x + reach <= v.left || c.x - reach >= v.left + v.width;
}

// The same, in any direction.
bool OffCanvas(platform::Vec2 c, float w, float h, float angle, const Viewport& v) {
  const platform::Vec2 reach = Reach(w, h, angle);
  return BesideCanvas(c, w, h, angle, v) || c.y + reach.y <= v.top || c.y - reach.y >= v.top + v.height;
}

// The output pixels a copy to `dst`, turned by `angle` about `pivot` (relative to dst), may touch,
// with a pixel to spare for filtering; clipped to `clip`.
SDL_Rect BoundsOf(const SDL_FRect& dst, float angle, SDL_FPoint pivot, const SDL_Rect& clip) {
  float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  int margin = 1;
  if (angle != 0) {
    // The turned corners' extent: a card turned by two degrees grows by a few pixels, where its
    // circle would take a square around it. The rotation rounds its box outwards: two more.
    const float cx = dst.x + pivot.x, cy = dst.y + pivot.y;
    const float r = angle * 3.14159265358979f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    x0 = y0 = std::numeric_limits<float>::max();
    x1 = y1 = std::numeric_limits<float>::lowest();
    for (const SDL_FPoint corner :
         {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y}, SDL_FPoint{dst.x, dst.y + dst.h},
          SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
      const float dx = corner.x - cx, dy = corner.y - cy;
      const float x = cx + dx * cs - dy * sn, y = cy + dx * sn + dy * cs;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    margin = 3;
  }
  const SDL_Rect box{static_cast<int>(std::floor(x0)) - margin, static_cast<int>(std::floor(y0)) - margin,
                     static_cast<int>(std::ceil(x1 - x0)) + 2 * margin + 1,
                     static_cast<int>(std::ceil(y1 - y0)) + 2 * margin + 1};
  SDL_Rect out{};
  return SDL_IntersectRect(&box, &clip, &out) ? out : SDL_Rect{};
}

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w + kMergeGap && b.x <= a.x + a.w + kMergeGap && a.y <= b.y + b.h + kMergeGap &&
         b.y <= a.y + a.h + kMergeGap;
}

// Joins rectangles that touch or nearly touch, and all of them when they are many.
void Merge(std::vector<SDL_Rect>& rects) {
  std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j)
        if (Near(rects[i], rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
  if (rects.size() > kMaxDamageRects) {
    for (size_t i = 1; i < rects.size(); ++i) SDL_UnionRect(&rects[0], &rects[i], &rects[0]);
    rects.resize(1);
  }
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

SpriteCache::Request Painter::SpriteRequest(const DrawCommand& cmd, const Viewport& v) {
  return {cmd.sprite->path, static_cast<int>(std::lround(cmd.size.x * v.scale)),
          static_cast<int>(std::lround(cmd.size.y * v.scale))};
}

namespace {

// Whether an unturned, fully opaque image command covers the whole canvas (before looking at its
// picture, which may still have holes).
bool CoversCanvas(const DrawCommand& cmd, const Viewport& v) {
  if (cmd.kind != DrawCommand::Kind::Image || cmd.angle != 0 || cmd.fill < 1 || Channel(cmd.color.a) != 255)
    return false;
  const SDL_Rect canvas = ViewportRect(v);
  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  const float w = cmd.size.x * v.scale, h = cmd.size.y * v.scale;
  return c.x - w / 2 <= static_cast<float>(canvas.x) + 0.5f &&
         c.y - h / 2 <= static_cast<float>(canvas.y) + 0.5f &&
         c.x + w / 2 >= static_cast<float>(canvas.x + canvas.w) - 0.5f &&
         c.y + h / 2 >= static_cast<float>(canvas.y + canvas.h) - 0.5f;
}

}  // namespace

size_t Painter::FirstVisible(const std::vector<DrawCommand>& commands, const Viewport& v) {
  for (size_t i = commands.size(); i-- > 0;) {
    const DrawCommand& cmd = commands[i];
    if (!CoversCanvas(cmd, v)) continue;
    if (!cmd.sprite) return i;
    SpriteCache::Request request = SpriteRequest(cmd, v);
    request.tint = ToColour(cmd.color);  // the entry drawing will use, so no other is kept alive
    const SpriteCache::Picture p = sprites_.Get(request);
    // An unreadable picture is drawn as its plain rectangle, which hides as well.
    if (!p.readable || (p.uniform ? p.colour.a == 255 : p.opaque)) return i;
  }
  return 0;
}

void Painter::EndFrame() {
  partial_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  texts_.EndFrame();
}

void Painter::Draw(const std::vector<DrawCommand>& commands, const Viewport& viewport) {
  partial_ = false;
  const size_t n = commands.size();
  const size_t first = FirstVisible(commands, viewport);
  placed_.resize(n);
  for (size_t i = first; i < n; ++i) placed_[i] = Place(commands[i], viewport);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Panels rest outside the canvas until they slide in: keep them off the bars.
  const SDL_Rect clip = ViewportRect(viewport);
  SDL_RenderSetClipRect(renderer_, &clip);
  bounds_.assign(n, SDL_Rect{});
  for (size_t i = first; i < n; ++i) {
    bounds_[i] = placed_[i].bounds;
    Paint(placed_[i]);
  }
  lastFirst_ = first;
  lastPaintedShare_ = 1;
  EndFrame();
}

void Painter::Redraw(const std::vector<DrawCommand>& commands, const std::vector<bool>& changed,
                     const Viewport& viewport) {
  const size_t n = commands.size();
  const size_t first = FirstVisible(commands, viewport);
  // What was hidden has no bounds yet: when the cover moves on, everything is new.
  if (first != lastFirst_ || changed.size() != n) return Draw(commands, viewport);
  partial_ = true;  // until the frame ends, or a whole Draw takes over

  damage_.clear();
  for (size_t i = 0; i < bounds_.size(); ++i)
    if (i >= n || changed[i]) damage_.push_back(bounds_[i]);  // where it was
  bounds_.resize(n, SDL_Rect{});
  placed_.resize(n);
  isPlaced_.assign(n, false);
  for (size_t i = 0; i < n; ++i) {
    if (!changed[i]) continue;
    if (i < first) {
      bounds_[i] = SDL_Rect{};
      continue;
    }
    placed_[i] = Place(commands[i], viewport);
    isPlaced_[i] = true;
    bounds_[i] = placed_[i].bounds;
    damage_.push_back(bounds_[i]);  // where it is now
  }
  Merge(damage_);
  long area = 0;
  for (const SDL_Rect& d : damage_) area += static_cast<long>(d.w) * d.h;
  const float share = static_cast<float>(area) / std::max(1.0f, viewport.width * viewport.height);
  if (share > kMaxDamageShare) return Draw(commands, viewport);
  lastPaintedShare_ = share;

  for (const SDL_Rect& d : damage_) {
    SDL_RenderSetClipRect(renderer_, &d);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &d);
    for (size_t i = first; i < n; ++i) {
      if (!SDL_HasIntersection(&bounds_[i], &d)) continue;
      if (!isPlaced_[i]) {
        placed_[i] = Place(commands[i], viewport);
        isPlaced_[i] = true;
      }
      Paint(placed_[i]);
    }
  }
  EndFrame();
}

Painter::Placed Painter::Place(const DrawCommand& cmd, const Viewport& v) {
  return cmd.kind == DrawCommand::Kind::Image ? PlaceImage(cmd, v) : PlaceText(cmd, v);
}

Painter::Placed Painter::PlaceImage(const DrawCommand& cmd, const Viewport& v) {
  Placed p;
  const float fill = std::clamp(cmd.fill, 0.0f, 1.0f);
  if (fill <= 0) return p;
  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  float w = cmd.size.x * v.scale, h = cmd.size.y * v.scale;
  if (OffCanvas(c, w, h, cmd.angle, v)) return p;
  SpriteCache::Picture picture;
  p.colour = ToColour(cmd.color);
  if (cmd.sprite) {
    SpriteCache::Request request = SpriteRequest(cmd, v);
    if (cmd.angle == 0) request.tint = p.colour;  // an unturned picture may get it baked in
    request.repeated = partial_;
    picture = sprites_.Get(request);
  }
  if (picture.uniform) p.colour = Multiply(p.colour, picture.colour);
  if (picture.tinted) p.colour = {255, 255, 255, 255};
  if (picture.exact) {
    // The picture was made at this very size: whole pixels keep the copy free of rescaling.
    w = std::round(w);
    h = std::round(h);
  }
  float x = c.x - w / 2, y = c.y - h / 2;
  if (picture.exact && cmd.angle == 0) {
    x = std::round(x);
    y = std::round(y);
  }
  p.angle = cmd.angle;
  p.pivot = {w / 2, h / 2};
  if (!picture.texture && cmd.angle == 0) {
    // No picture (none given, unreadable, or of one colour): the rectangle in its colour.
    p.kind = Placed::Kind::Fill;
    p.dst = {x, y, w * fill, h};
    p.blend = p.colour.a != 255;
  } else {
    p.kind = Placed::Kind::Copy;
    p.texture = picture.texture ? picture.texture : white_.get();
    if (!p.texture) return Placed{};
    int tw = 0, th = 0;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
    // The fill keeps the left part of the picture; it turns with the whole rectangle, about its centre.
    const int shown = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill)));
    p.src = {0, 0, shown, th};
    p.dst = {x, y, picture.exact ? static_cast<float>(shown) : w * fill, h};
    // An opaque picture drawn unturned at full strength needs no blending: the software renderer
    // then copies it straight.
    p.blend = !(picture.opaque && p.colour.a == 255 && cmd.angle == 0);
  }
  p.bounds = BoundsOf(p.dst, p.angle, p.pivot, ViewportRect(v));
  return p;
}

Painter::Placed Painter::PlaceText(const DrawCommand& cmd, const Viewport& v) {
  Placed p;
  if (!font_ || !cmd.text) return p;
  const float w = cmd.size.x * v.scale, h = cmd.size.y * v.scale;
  const platform::Vec2 c = v.ScreenToPixel(cmd.center);
  // A text may run taller than its rectangle but never wider than its wrap, so only one beside
  // the canvas (a panel that has slid out) is surely unseen.
  const float across = cmd.angle == 0 ? w : std::hypot(w, h);  // turned, a text may reach further
  if (BesideCanvas(c, across, across, 0, v)) return p;
  // Wrap at the rectangle's width, in steps of 8 pixels so a resize reuses most pictures.
  const int wrap = std::max(0, static_cast<int>(w) / 8 * 8);
  const TextImage& image =
      texts_.Get({*cmd.text, static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * v.scale)), wrap,
                  static_cast<int>(cmd.align)});
  if (!image.texture) return p;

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
  p.kind = Placed::Kind::Copy;
  p.texture = image.texture.get();
  p.wholeTexture = true;
  p.dst = {c.x - w / 2 + x, c.y - h / 2 + y, iw, ih};
  // Unturned texts land on whole pixels, so the software renderer copies them unscaled.
  if (cmd.angle == 0) {
    p.dst.x = std::round(p.dst.x);
    p.dst.y = std::round(p.dst.y);
  }
  p.angle = cmd.angle;
  // Turn about the rectangle's centre, expressed from the text's own corner.
  p.pivot = {w / 2 - x, h / 2 - y};
  p.colour = ToColour(cmd.color);
  p.bounds = BoundsOf(p.dst, p.angle, p.pivot, ViewportRect(v));
  return p;
}

void Painter::Paint(const Placed& p) {
  if (p.kind == Placed::Kind::Nothing) return;
  if (p.kind == Placed::Kind::Fill) {
    SDL_SetRenderDrawBlendMode(renderer_, p.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, p.colour.r, p.colour.g, p.colour.b, p.colour.a);
    SDL_RenderFillRectF(renderer_, &p.dst);
    return;
  }
  SDL_SetTextureColorMod(p.texture, p.colour.r, p.colour.g, p.colour.b);
  SDL_SetTextureAlphaMod(p.texture, p.colour.a);
  SDL_SetTextureBlendMode(p.texture, p.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_Rect* src = p.wholeTexture ? nullptr : &p.src;
  // The software renderer turns every rotated copy through a temporary surface, even by 0
  // degrees; most rectangles are not turned, and a plain copy is several times cheaper.
  if (p.angle == 0)
    SDL_RenderCopyF(renderer_, p.texture, src, &p.dst);
  else
    SDL_RenderCopyExF(renderer_, p.texture, src, &p.dst, p.angle, &p.pivot, SDL_FLIP_NONE);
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

}  // namespace sdlfront
