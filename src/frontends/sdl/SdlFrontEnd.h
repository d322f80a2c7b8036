#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/sdl/KeyMap.h"
#include "frontends/sdl/PointerRouter.h"
#include "frontends/sdl/SdlHandles.h"
#include "frontends/sdl/Viewport.h"
#include "frontends/sdl/WindowPlacement.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/DrawSnapshot.h"

namespace platform {
class World;
}

namespace sdlfront {

class Painter;
class SdlAudio;

struct FrontEndConfig {
  std::string title = "siji";
  int windowWidth = 540;  // window points; the canvas is fitted inside
  int windowHeight = 960;
  KeyMap keys;
  // Above 0: every frame advances the world by exactly this, so pictures come out the same on
  // every machine. Otherwise the real frame time, at most kMaxFrameTime.
  float fixedFrameTime = 0;
  // Frames are spaced to at most this many per second, with or without vsync, and so are the
  // world's steps while nothing is redrawn.
  int maxFramesPerSecond = 60;
  // Called once, right after the first frame is presented (start-up measurements).
  std::function<void()> firstPresented;
  // Ends the run right after the first presented frame.
  bool exitAfterFirstFrame = false;
  // A scene to load while the window opens, once the sound back end is installed (the scene
  // starts its music as it wakes; the device itself opens after the first frame). Empty: the
  // caller loads what it wants after Open.
  std::string scene;
  // Where the desktop window's place is kept ("window" in this settings file). When set, the first
  // window is the remembered one if it is still on a screen, else the largest 9:16 window up to
  // windowWidth x windowHeight that fits the display's usable area; its place is written back when
  // the window closes. None: a windowWidth x windowHeight window in the middle of the display, as
  // pictures and measurements want it, and nothing kept.
  std::optional<std::filesystem::path> windowSettings;
  // A picture (PNG) for the window's icon; none or unreadable: the window system's default.
  std::optional<std::filesystem::path> icon;
  // Written as a PNG after `screenshotFrames` frames; then the run ends.
  std::optional<std::string> screenshot;
  int screenshotFrames = 10;
};

// The window front end: shows the canvas, feeds pointer, touch and keys to the world, plays
// its sound, and takes pictures.
class SdlFrontEnd {
 public:
  static constexpr float kMaxFrameTime = 0.1f;
  // After this many frames in a row that showed nothing new and saw no input, the run loop steps
  // the world kIdleFramesPerSecond times a second instead, until either happens again: a still
  // screen then costs a sixth of the little it costs at full rate. The world's time still follows
  // the clock, and input arrives at once.
  static constexpr int kIdleAfterFrames = 30;
  static constexpr int kIdleFramesPerSecond = 10;

  // Sets what the window system reads from the environment as it starts. Call it first thing in
  // main, while the process has one thread: the environment must not change under another.
  static void PrepareProcess();

  // Opens the window and everything behind it; nothing (with `error` saying why) when the window
  // or its renderer cannot be made, or when SDL found no display and fell back to a driver that
  // shows nothing (offscreen or dummy) that SDL_VIDEODRIVER did not ask for. Installs the SDL sound back end
  // in the world, whose device opens once the first frame is shown (the window's start-up need not wait for
  // it).
  static std::unique_ptr<SdlFrontEnd> Open(platform::World& world, FrontEndConfig config, std::string& error);
  ~SdlFrontEnd();
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  // Runs frames until the window is closed, the game quits, the configured screenshot is taken,
  // or (when above 0) `seconds` of wall-clock time have passed; returns the exit code. Frames that
  // would paint the picture already shown are not drawn, so a still screen costs a world step and
  // a comparison per frame, and nothing more.
  int Run(double seconds = 0);

  // One frame of the run: pending events, a world step of `deltaTime`, the draw list; drawn and
  // presented only when the picture changed or the window lost it, and where the window keeps its
  // picture (the software renderer) drawn only where it changed. Returns whether it presented.
  bool Tick(float deltaTime);
  uint64_t presentedFrames() const { return presented_; }

  // One frame without presenting it: pending events, a world step of `deltaTime`, drawing.
  void Frame(float deltaTime);
  // Handles the events waiting in SDL's queue.
  void PumpEvents();
  // Draws the world as it stands into the back buffer.
  void Draw();
  void Present();
  // Draws the world as it stands and reads the picture back (output pixels, ARGB8888).
  SurfacePtr Capture();
  bool SaveScreenshot(const std::string& file);

  bool closed() const { return closed_; }
  Viewport viewport() const;
  // Where a canvas point (y up) is in window coordinates, as mouse events carry them.
  platform::Vec2 CanvasToWindow(platform::Vec2 canvas) const;
  SDL_Window* window() const { return window_.get(); }
  const Painter& painter() const { return *painter_; }

 private:
  struct Session;
  struct BoundKey {
    SDL_Keycode code;
    const KeyBinding* binding;
  };

  SdlFrontEnd(platform::World& world, FrontEndConfig config);
  void HandleEvent(const SDL_Event& e);
  void HandleKey(const SDL_KeyboardEvent& key);
  // Window points to canvas units; `onCanvas` is false over the bars.
  platform::Vec2 WindowToCanvas(float x, float y, bool& onCanvas) const;
  void ToggleFullscreen();
  void StartSound();
  void PlaceWindow();
  void RememberWindow() const;

  platform::World& world_;
  FrontEndConfig config_;
  std::unique_ptr<Session> session_;  // SDL, SDL_image and SDL_ttf, shut down last
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
  platform::DrawList drawList_;
  platform::DrawSnapshot shown_;  // what the window shows, as of the last Tick that presented
  std::vector<bool> changed_;     // which commands differ from it
  PointerRouter pointer_;
  std::vector<BoundKey> keys_;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  bool closed_ = false;
  SdlAudio* sound_ = nullptr;  // the world's back end, installed by Open; its device opens later
  uint64_t presented_ = 0;
  std::optional<nlohmann::json> remembered_;  // the window's settings as read at the start
  uint64_t events_ = 0;                       // window-system events handled so far
  int quietFrames_ = 0;                       // frames in a row that showed nothing new and saw no input
};

}  // namespace sdlfront
