/*
 * Forwards positions to input_ and remembers between Press and Release which object was hit, so a
 * Tap needs both over the same one; leaving the canvas in between forgets the press, even if the
 * pointer returns.
 */
#include "frontends/sdl/PointerRouter.h"

namespace sdlfront {

void PointerRouter::Move(platform::Vec2 canvas, bool onCanvas) {
  if (!onCanvas) return Leave();
  inside_ = true;
  input_.Move(canvas);
}

void PointerRouter::Press(platform::Vec2 canvas, bool onCanvas) {
  Move(canvas, onCanvas);
  pressing_ = onCanvas;
  pressed_.reset();
  if (onCanvas)
    if (platform::GameObject* hit = input_.HitTest(canvas)) pressed_ = hit->handle();
}

void PointerRouter::Release(platform::Vec2 canvas, bool onCanvas) {
  const bool wasPressing = pressing_;
  pressing_ = false;
  if (!onCanvas) return Leave();
  platform::GameObject* hit = input_.HitTest(canvas);
  if (wasPressing && hit && pressed_.get() == hit)
    input_.Tap(canvas);
  else
    Move(canvas, true);
  pressed_.reset();
}

void PointerRouter::Leave() {
  pressing_ = false;
  pressed_.reset();
  // Told once per visit, as inside_ is cleared right after.
  if (inside_) input_.Leave();
  inside_ = false;
}

}  // namespace sdlfront
