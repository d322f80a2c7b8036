#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/DrawSnapshot.h"
#include "platform/ui/Pointer.h"

namespace platform {
class World;
}

namespace webfront {

// Where the 1080 x 1920 canvas sits in the page's drawing surface (backing-store pixels): as large
// as fits, centred, with bars on the two other sides, as the desktop window fits it.
struct Fit {
  float scale = 1, left = 0, top = 0;
  static Fit Of(float width, float height);
  // Canvas units with y down (draw commands) to backing pixels, and back to canvas units with y up.
  platform::Vec2 ScreenToPixel(platform::Vec2 screen) const;
  platform::Vec2 PixelToCanvas(platform::Vec2 pixel) const;
  bool Covers(platform::Vec2 pixel) const;
};

// The browser front end: the page's animation frame steps the world, the draw list is painted on
// the page's canvas, and taps, clicks and keys reach the engine's hit testing. Everything runs on
// the page's one thread.
class WebFrontEnd {
 public:
  // Same cap as the desktop: a long pause (a hidden tab, a debugger) steps once, by this much.
  static constexpr float kMaxFrameTime = 0.1f;

  // `key` performs a key by its name in the desktop's terms ("Return", "Space", "D", "1");
  // false when the key does nothing now.
  // `quit` answers the game's quit request: a page cannot close itself, so the app decides what
  // quitting means there; the request is then taken back.
  WebFrontEnd(platform::World& world, std::function<bool(const std::string&)> key,
              std::function<void()> quit);

  // One animation frame at page time `nowMs`: a world step by the time since the last frame
  // (capped), then the picture painted only when it differs from the one shown.
  void Frame(double nowMs);
  // The drawing surface changed size (backing-store pixels); `pixelsPerCssPixel` is its density.
  void Resize(int width, int height, float pixelsPerCssPixel);
  // A hidden page steps nothing; the first frame after it is shown steps by one frame's time.
  void SetVisible(bool visible);
  // Without stepping, frames only paint and the world's time moves by automation's "step" alone,
  // so a picture can be taken at a chosen moment (the screenshots).
  void SetStepping(bool stepping) { stepping_ = stepping; }
  // Pointer input in backing-store pixels: 0 press, 1 move, 2 release, 3 leave.
  void Pointer(int kind, float x, float y);
  bool Key(const std::string& name) { return key_(name); }

  // A canvas point (y up) in page (CSS) pixels relative to the drawing surface's top-left.
  platform::Vec2 CanvasToPage(platform::Vec2 canvas) const;
  bool visible() const { return visible_; }
  // Script time of the frames since the last call (world step, draw list, painting calls), for
  // the benchmark: how many frames, their total and their longest, in milliseconds.
  struct Busy {
    uint64_t frames = 0;
    double totalMs = 0, longestMs = 0;
  };
  Busy TakeBusy();
  uint64_t drawnFrames() const { return drawn_; }

 private:
  void Paint();
  int SpriteId(const platform::SpriteRef& sprite);

  platform::World& world_;
  std::function<bool(const std::string&)> key_;
  std::function<void()> quit_;
  platform::PointerInput input_;
  platform::Handle<platform::GameObject> pressed_;
  bool pressing_ = false, inside_ = false;
  platform::DrawList list_;
  platform::DrawSnapshot shown_;
  Fit fit_;
  float density_ = 1;
  double lastMs_ = -1;
  bool visible_ = true;
  bool stepping_ = true;
  uint64_t drawn_ = 0;
  Busy busy_;
  std::unordered_map<std::string, int> sprites_;
};

}  // namespace webfront
