#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/Pointer.h"

namespace sdlfront {

// One pointer (the mouse, or the first finger) in canvas units, turned into the engine's
// notifications. A tap is a press and a release over the same object, so sliding off a button
// before letting go does not press it. Points off the canvas (on the bars) reach nothing.
class PointerRouter {
 public:
  explicit PointerRouter(platform::World& world) : input_(world) {}

  void Move(platform::Vec2 canvas, bool onCanvas);
  void Press(platform::Vec2 canvas, bool onCanvas);
  void Release(platform::Vec2 canvas, bool onCanvas);
  void Leave();

 private:
  platform::PointerInput input_;
  platform::Handle<platform::GameObject> pressed_;
  bool pressing_ = false;
  bool inside_ = false;
};

}  // namespace sdlfront
