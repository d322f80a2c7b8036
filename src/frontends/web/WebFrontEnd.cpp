/*
 * Drives the world from the page's animation frames and paints the result through the page calls.
 * Frame steps the world, rebuilds the draw list and calls Paint when the list differs from the
 * last snapshot or a picture has loaded. Resize sets the Fit that both painting and pointer input
 * use, so what is drawn and what is hit stay aligned.
 */
#include "frontends/web/WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "frontends/web/PageCalls.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

namespace webfront {

using platform::Canvas;
using platform::DrawCommand;
using platform::Vec2;

Fit Fit::Of(float width, float height) {
  Fit f;
  // At least 1 pixel each way keeps the scale above zero, since PixelToCanvas divides by it. A
  // 1080 x 2400 surface gives scale 1, left 0 and top 240.
  const float w = std::max(width, 1.0f), h = std::max(height, 1.0f);
  f.scale = std::min(w / Canvas::kWidth, h / Canvas::kHeight);
  f.left = (w - Canvas::kWidth * f.scale) / 2;
  f.top = (h - Canvas::kHeight * f.scale) / 2;
  return f;
}

Vec2 Fit::ScreenToPixel(Vec2 screen) const {
  return {left + screen.x * scale, top + screen.y * scale};
}

Vec2 Fit::PixelToCanvas(Vec2 pixel) const {
  return {(pixel.x - left) / scale, Canvas::kHeight - (pixel.y - top) / scale};
}

bool Fit::Covers(Vec2 pixel) const {
  // The right and bottom edges are excluded.
  return pixel.x >= left && pixel.x < left + Canvas::kWidth * scale && pixel.y >= top &&
         pixel.y < top + Canvas::kHeight * scale;
}

WebFrontEnd::WebFrontEnd(platform::World& world, std::function<bool(const std::string&)> key,
                         std::function<void()> quit)
    : world_(world), key_(std::move(key)), quit_(std::move(quit)), input_(world) {}

void WebFrontEnd::Frame(double nowMs) {
  if (!visible_) return;
  // A negative lastMs_ means there is no earlier frame to measure from.
  float dt = lastMs_ < 0 ? 1.0f / 60.0f : static_cast<float>((nowMs - lastMs_) / 1000.0);
  lastMs_ = nowMs;
  dt = std::clamp(dt, 0.0f, kMaxFrameTime);
  if (world_.quitRequested()) {  // asked for by a button or by automation since the last frame
    // Cleared before quit_ runs, so a request is answered once.
    world_.ClearQuit();
    if (quit_) quit_();
  }
  if (stepping_) world_.Step(dt);
  list_.Build(world_);
  // A picture that finished loading since the last paint changes the frame though no command did.
  const bool loaded = page::TakeLoaded();
  // The loaded flag is taken beforehand: inside this condition, changed commands would skip the
  // call and leave the flag to cause another paint next frame.
  if (shown_.Update(list_.commands()) || loaded) Paint();
  const double spent = emscripten_get_now() - nowMs;
  ++busy_.frames;
  busy_.totalMs += spent;
  busy_.longestMs = std::max(busy_.longestMs, spent);
}

WebFrontEnd::Busy WebFrontEnd::TakeBusy() {
  return std::exchange(busy_, Busy{});
}

void WebFrontEnd::Resize(int width, int height, float pixelsPerCssPixel) {
  fit_ = Fit::Of(static_cast<float>(width), static_cast<float>(height));
  density_ = pixelsPerCssPixel > 0 ? pixelsPerCssPixel : 1;
  shown_.Forget();  // resizing the surface clears it
}

void WebFrontEnd::SetVisible(bool visible) {
  visible_ = visible;
  // Makes the next frame count as a first one, so hidden time is not stepped.
  lastMs_ = -1;
  if (visible) shown_.Forget();
}

void WebFrontEnd::Pointer(int kind, float x, float y) {
  const Vec2 pixel{x, y};
  const bool on = fit_.Covers(pixel);
  const Vec2 canvas = fit_.PixelToCanvas(pixel);
  auto leave = [this] {
    pressing_ = false;
    pressed_.reset();
    // Only a pointer that was inside is reported as leaving, so repeated moves over a bar report
    // it once.
    if (inside_) input_.Leave();
    inside_ = false;
  };
  auto move = [&] {
    if (!on) return leave();
    inside_ = true;
    input_.Move(canvas);
  };
  // A tap is a press and a release over the same object, as in the window.
  switch (kind) {
    case 0:
      move();
      pressing_ = on;
      pressed_.reset();
      if (on)
        if (platform::GameObject* hit = input_.HitTest(canvas)) pressed_ = hit->handle();
      break;
    case 1:
      move();
      break;
    case 2: {
      const bool was = pressing_;
      pressing_ = false;
      if (!on) return leave();
      platform::GameObject* hit = input_.HitTest(canvas);
      // The null check matters: a press and release over empty canvas would otherwise compare
      // equal. Pressing one object and releasing over another is only a move.
      if (was && hit && pressed_.get() == hit)
        input_.Tap(canvas);
      else
        move();
      pressed_.reset();
      break;
    }
    default:
      leave();
  }
}

Vec2 WebFrontEnd::CanvasToPage(Vec2 canvas) const {
  // Flips y to point down, then divides backing pixels by the density: at density 2, pixel 300 is
  // page position 150.
  const Vec2 p = fit_.ScreenToPixel({canvas.x, Canvas::kHeight - canvas.y});
  return {p.x / density_, p.y / density_};
}

int WebFrontEnd::SpriteId(const platform::SpriteRef& sprite) {
  // Ids start at 1 because 0 stands for a plain rectangle. Sprites with the same path share an id,
  // and the page hears of each path once.
  auto [it, added] = sprites_.try_emplace(sprite->path, static_cast<int>(sprites_.size()) + 1);
  if (added) page::DefineSprite(it->second, sprite->path);
  return it->second;
}

void WebFrontEnd::Paint() {
  ++drawn_;
  page::Begin(fit_.left, fit_.top, Canvas::kWidth * fit_.scale, Canvas::kHeight * fit_.scale);
  for (const DrawCommand& cmd : list_.commands()) {
    const Vec2 c = fit_.ScreenToPixel(cmd.center);
    const float w = cmd.size.x * fit_.scale, h = cmd.size.y * fit_.scale;
    const page::Box box{c.x, c.y, w, h, cmd.angle, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
    if (cmd.kind == DrawCommand::Kind::Image) {
      const float fill = std::clamp(cmd.fill, 0.0f, 1.0f);
      if (fill <= 0) continue;
      page::Picture(box, cmd.sprite ? SpriteId(cmd.sprite) : 0, fill);
    } else if (cmd.text && !cmd.text->empty()) {
      // The desktop's sizes: the font scaled like the rectangle, wrapped at its width in steps of 8.
      const int px = static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * fit_.scale));
      // Widths from 200 up to just under 208 all wrap at 200. A width under 8 gives 0, which means
      // no wrapping.
      const int wrap = std::max(0, static_cast<int>(w) / 8 * 8);
      page::Text(box, *cmd.text, px, wrap, static_cast<int>(cmd.align), static_cast<int>(cmd.valign));
    }
  }
  page::End();
}

}  // namespace webfront
