#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Geometry.h"

namespace platform {

class World;

// Turns pointer positions into the engine's pointer notifications, by hit testing the drawn tree:
// the topmost active graphic with raycastTarget under the point wins, in drawing order.
class PointerInput {
 public:
  explicit PointerInput(World& world) : world_(world) {}

  // The topmost raycast target under a canvas point (y up); nullptr when none.
  GameObject* HitTest(Vec2 canvasPoint) const;

  // A tap (press and release) at a point: a click notification to the hit object or its nearest
  // ancestor that handles clicks.
  void Tap(Vec2 canvasPoint);
  // The pointer moved: leave notifications to objects no longer under it, enter notifications to
  // objects newly under it (the hit object and its ancestors).
  void Move(Vec2 canvasPoint);
  // The pointer left the window.
  void Leave();

  // Notifications on a given object, for automation; false when nothing on the way up handles them.
  static bool SendClick(GameObject& target, Vec2 position);
  static bool SendEnter(GameObject& target, Vec2 position);
  static bool SendExit(GameObject& target, Vec2 position);

 private:
  World& world_;
  std::vector<Handle<GameObject>> hovered_;  // the hit object and its ancestors
  Vec2 last_;
};

}  // namespace platform
