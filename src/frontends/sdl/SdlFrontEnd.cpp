#include "frontends/sdl/SdlFrontEnd.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <thread>

#include "frontends/sdl/FontLocator.h"
#include "frontends/sdl/Painter.h"
#include "frontends/sdl/SdlAudio.h"
#include "platform/core/World.h"
#include "platform/util/Log.h"
#include "platform/util/SettingsFile.h"

namespace sdlfront {

using platform::Vec2;

// Library start-up and shut-down, in one place so every exit path undoes exactly what was done.
struct SdlFrontEnd::Session {
  bool sdl = false;  // some subsystem was started
  bool image = false;
  bool ttf = false;
  ~Session() {
    if (ttf) TTF_Quit();
    if (image) IMG_Quit();
    if (sdl) SDL_Quit();
  }
};

void SdlFrontEnd::PrepareProcess() {
  // SDL's X11 start-up opens an input method, which for a UTF-8 locale parses a compose table of
  // thousands of lines: a sixth of the game's start-up, and half a megabyte kept. The game takes
  // no typed text, so the table is an empty file; keys arrive the same. A table the player named
  // is left alone.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
}

SdlFrontEnd::SdlFrontEnd(platform::World& world, FrontEndConfig config)
    : world_(world), config_(std::move(config)), session_(std::make_unique<Session>()), pointer_(world) {}

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(platform::World& world, FrontEndConfig config,
                                               std::string& error) {
  std::unique_ptr<SdlFrontEnd> fe(new SdlFrontEnd(world, std::move(config)));
  // Touch arrives as finger events; the mouse events SDL copies from them would tap twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  fe->session_->sdl = true;
  auto sound = SdlAudio::Create();
  fe->sound_ = sound.get();
  world.SetAudioBackend(std::move(sound));
  fe->session_->image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  // A remembered window is most likely the one that opens.
  std::optional<WindowRect> likely;
  if (fe->config_.windowSettings) {
    fe->remembered_ = platform::SettingsFile::Read(*fe->config_.windowSettings);
    likely = WindowFromSettings(*fe->remembered_);
  }
  // The menu asks for its music as it wakes: noted, not played, as the device opens after the
  // first frame.
  if (!fe->config_.scene.empty()) world.LoadSceneNow(fe->config_.scene);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("无法打开窗口 (cannot start the video system): ") + SDL_GetError();
    return nullptr;
  }
  // With no display SDL quietly picks a driver that shows nothing, and the game would run unseen
  // until killed. Those drivers are for whoever names them.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* picked = SDL_GetCurrentVideoDriver();
  if ((!asked || !*asked) && picked &&
      (std::string_view(picked) == "offscreen" || std::string_view(picked) == "dummy")) {
    error =
        "没有可用的显示器，无法打开窗口 (no display: set DISPLAY or WAYLAND_DISPLAY, or "
        "SDL_VIDEODRIVER=dummy to run without one)";
    return nullptr;
  }
  fe->session_->ttf = TTF_Init() == 0;

  const FrontEndConfig& c = fe->config_;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = c.windowWidth, height = c.windowHeight;
  if (c.windowSettings) {
    std::vector<WindowRect> usable;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r{};
      if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
        usable.push_back({r.x, r.y, r.w, r.h});
    }
    if (const auto chosen = ChooseFirstWindow(likely, usable, {})) {
      x = chosen->x;
      y = chosen->y;
      width = chosen->width;
      height = chosen->height;
    }
  }
  fe->window_.reset(SDL_CreateWindow(c.title.c_str(), x, y, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!fe->window_) {
    error = std::string("无法打开窗口 (cannot create the window): ") + SDL_GetError();
    return nullptr;
  }
  if (c.windowSettings) fe->PlaceWindow();
  if (c.icon)
    if (SurfacePtr icon{IMG_Load(c.icon->c_str())}) SDL_SetWindowIcon(fe->window_.get(), icon.get());
  fe->renderer_.reset(
      SDL_CreateRenderer(fe->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!fe->renderer_) fe->renderer_.reset(SDL_CreateRenderer(fe->window_.get(), -1, 0));
  if (!fe->renderer_) {
    error = std::string("无法打开窗口 (cannot create a renderer): ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(fe->renderer_.get(), SDL_BLENDMODE_BLEND);
  fe->painter_ = std::make_unique<Painter>(fe->renderer_.get(),
                                           fe->session_->ttf ? FindFont(GameCharacters()) : std::nullopt);

  for (const KeyBinding& b : fe->config_.keys) {
    const SDL_Keycode code = SDL_GetKeyFromName(b.key.c_str());
    if (code == SDLK_UNKNOWN)
      platform::Log::Error("未知的按键名称: " + b.key);
    else
      fe->keys_.push_back({code, &b});
  }
  return fe;
}

void SdlFrontEnd::PlaceWindow() {
  // The window manager's frame is known only once the window exists: a window whose frame would
  // reach off the usable area is fitted again with it.
  WindowBorders b;
  if (SDL_GetWindowBordersSize(window_.get(), &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  WindowRect now;
  SDL_GetWindowPosition(window_.get(), &now.x, &now.y);
  SDL_GetWindowSize(window_.get(), &now.width, &now.height);
  std::vector<WindowRect> usable;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) usable.push_back({r.x, r.y, r.w, r.h});
  }
  if (usable.empty() || OnScreen(now, b, usable)) return;
  const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0) return;
  const WindowRect fitted = FitFirstWindow({r.x, r.y, r.w, r.h}, b);
  SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
  SDL_SetWindowPosition(window_.get(), fitted.x, fitted.y);
}

void SdlFrontEnd::RememberWindow() const {
  // Full screen or maximised is not a place to come back to: the last ordinary one is kept.
  if (SDL_GetWindowFlags(window_.get()) &
      (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
    return;
  WindowRect now;
  SDL_GetWindowPosition(window_.get(), &now.x, &now.y);
  SDL_GetWindowSize(window_.get(), &now.width, &now.height);
  if (remembered_ && WindowFromSettings(*remembered_) == now) return;  // nothing to write
  platform::SettingsFile::Update(*config_.windowSettings, {{"window", WindowToSettings(now)}});
}

SdlFrontEnd::~SdlFrontEnd() {
  if (window_ && config_.windowSettings) RememberWindow();
  // The world outlives the window: hand it back a sound back end that needs no mixer.
  if (sound_ && &world_.audio().backend() == sound_)
    world_.SetAudioBackend(std::make_unique<platform::SilentAudio>());
}

Viewport SdlFrontEnd::viewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return Viewport::Fit(w, h);
}

Vec2 SdlFrontEnd::WindowToCanvas(float x, float y, bool& onCanvas) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  // On a high-density screen the window's points are several output pixels each.
  const Vec2 pixel{x * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
                   y * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
  const Viewport v = Viewport::Fit(pw, ph);
  onCanvas = v.Covers(pixel);
  return v.PixelToCanvas(pixel);
}

Vec2 SdlFrontEnd::CanvasToWindow(Vec2 canvas) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  const Vec2 pixel = Viewport::Fit(pw, ph).CanvasToPixel(canvas);
  return {pixel.x * static_cast<float>(ww) / static_cast<float>(std::max(pw, 1)),
          pixel.y * static_cast<float>(wh) / static_cast<float>(std::max(ph, 1))};
}

void SdlFrontEnd::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlFrontEnd::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const SDL_Keycode sym = key.keysym.sym;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  if (sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) return ToggleFullscreen();
  for (const BoundKey& k : keys_)
    if (k.code == sym) {
      Perform(world_, *k.binding);
      return;
    }
}

void SdlFrontEnd::HandleEvent(const SDL_Event& e) {
  bool on = false;
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          pointer_.Leave();
          break;
        // The window's picture is gone or has a new size: paint it again even if nothing moved.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          shown_.Forget();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      shown_.Forget();
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      {
        const Vec2 p = WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), on);
        pointer_.Move(p, on);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      {
        const Vec2 p = WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y), on);
        if (e.type == SDL_MOUSEBUTTONDOWN)
          pointer_.Press(p, on);
        else
          pointer_.Release(p, on);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // The first finger down is the pointer; others are ignored until it lifts.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_.get(), &ww, &wh);
      const Vec2 p =
          WindowToCanvas(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), on);
      if (e.type == SDL_FINGERDOWN) {
        pointer_.Press(p, on);
      } else if (e.type == SDL_FINGERMOTION) {
        pointer_.Move(p, on);
      } else {
        pointer_.Release(p, on);
        pointer_.Leave();  // a lifted finger hovers over nothing
        fingerDown_ = false;
      }
      break;
    }
    case SDL_KEYDOWN:
      HandleKey(e.key);
      break;
    default:
      break;
  }
}

void SdlFrontEnd::PumpEvents() {
  // One look at the window system per frame: SDL_PollEvent would ask it again for every event,
  // and once more to find the queue empty.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (e.type != SDL_POLLSENTINEL) ++events_;
    HandleEvent(e);
  }
}

void SdlFrontEnd::Draw() {
  drawList_.Build(world_);
  painter_->Draw(drawList_.commands(), viewport());
  // What is drawn now may never be presented (a capture): the next Tick paints afresh.
  shown_.Forget();
}

void SdlFrontEnd::Present() {
  SDL_RenderPresent(renderer_.get());
  if (presented_++ != 0) return;
  if (config_.firstPresented) config_.firstPresented();
  if (!config_.exitAfterFirstFrame) StartSound();
}

void SdlFrontEnd::StartSound() {
  // Unless the world has been given another back end meanwhile.
  if (sound_ && &world_.audio().backend() == sound_) sound_->Start();
}

bool SdlFrontEnd::Tick(float deltaTime) {
  PumpEvents();
  world_.Step(deltaTime);
  drawList_.Build(world_);
  const bool whole = !shown_.remembers() || !painter_->keepsPicture();
  if (!shown_.Update(drawList_.commands(), &changed_)) return false;
  if (whole)
    painter_->Draw(drawList_.commands(), viewport());
  else
    painter_->Redraw(drawList_.commands(), changed_, viewport());
  Present();
  return true;
}

void SdlFrontEnd::Frame(float deltaTime) {
  PumpEvents();
  world_.Step(deltaTime);
  Draw();
}

SurfacePtr SdlFrontEnd::Capture() {
  Draw();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  // Read before presenting: afterwards the back buffer's content is undefined.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
    return nullptr;
  return s;
}

bool SdlFrontEnd::SaveScreenshot(const std::string& file) {
  SurfacePtr s = Capture();
  if (!s || IMG_SavePNG(s.get(), file.c_str()) != 0) {
    platform::Log::Error("截图无法保存: " + file + " (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

int SdlFrontEnd::Run(double seconds) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  // Vsync cannot pace frames that are not presented, and some renderers accept vsync without
  // waiting for it, so frames are always spaced by the clock as well. A screenshot run goes flat out.
  using Clock = std::chrono::steady_clock;
  const Clock::duration minFrame = !config_.screenshot && config_.maxFramesPerSecond > 0
                                       ? std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(1.0 / config_.maxFramesPerSecond))
                                       : Clock::duration::zero();
  // Frames start on a steady beat: each sleep ends where the beat says, so rounding never drifts
  // the rate; a frame that runs late starts a new beat rather than rushing to catch up.
  Clock::time_point beat = Clock::now();
  // A still screen without input steps more slowly (see kIdleFramesPerSecond); input wakes it.
  const Clock::duration idleFrame = std::max(
      minFrame,
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kIdleFramesPerSecond)));
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  if (config_.screenshot && config_.screenshotFrames == 0) return SaveScreenshot(*config_.screenshot) ? 0 : 1;
  while (!closed_ && !world_.quitRequested()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (seconds > 0 && static_cast<double>(now - start) / frequency >= seconds) break;
    const float real = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    const float dt =
        config_.fixedFrameTime > 0 ? config_.fixedFrameTime : std::clamp(real, 0.0f, kMaxFrameTime);
    if (config_.screenshot) {
      Frame(dt);
      if (++frames >= config_.screenshotFrames) return SaveScreenshot(*config_.screenshot) ? 0 : 1;
      Present();
      continue;
    }
    const uint64_t eventsBefore = events_;
    const bool presented = Tick(dt);
    if (presented && config_.exitAfterFirstFrame) return 0;
    quietFrames_ = presented || events_ != eventsBefore ? 0 : quietFrames_ + 1;
    const bool idle = quietFrames_ > kIdleAfterFrames && minFrame > Clock::duration::zero();
    beat += idle ? idleFrame : minFrame;
    const Clock::time_point after = Clock::now();
    if (beat < after) {
      beat = after;
    } else if (!idle) {
      std::this_thread::sleep_until(beat);
    } else {
      // Asleep in the window system until the beat or the first input, whichever comes first.
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(beat - after).count();
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms) + 1) == 1) {
        beat = Clock::now();
        quietFrames_ = 0;
      }
    }
  }
  return world_.exitCode();
}

}  // namespace sdlfront
