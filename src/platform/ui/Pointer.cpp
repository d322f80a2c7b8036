/*
 * Finds the object under a point and delivers click, enter and exit notifications from it. HitTest
 * walks the canvases and keeps the last match. Clicks then climb to one handler, while Move
 * compares the hit object and its ancestors with hovered_, the chain from the previous call, and
 * notifies the differences.
 */
#include "platform/ui/Pointer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace platform {
namespace {

// Depth first in drawing order, so the last hit is the topmost.
void Collect(GameObject& o, Vec2 p, GameObject*& top) {
  // Returning here skips the children too, so an inactive parent takes its whole subtree out of
  // hit testing.
  if (!o.activeSelf() || !o.alive()) return;
  for (const auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->raycastTarget && g->enabled() && o.rect().Contains(p)) {
      // Replaces a hit made earlier in the walk; one matching graphic is enough for this object,
      // but its children may still replace it.
      top = &o;
      break;
    }
  }
  // Children are tested even when the point misses this object, so one that sticks out of its
  // parent can be hit.
  for (const auto& child : o.children()) Collect(*child, p, top);
}

// A component that is disabled or inactive is passed over and the climb goes on. On one object,
// the first match in component order wins.
template <class I>
I* FindHandler(GameObject& start) {
  for (GameObject* o = &start; o; o = o->parent()) {
    for (const auto& c : o->components())
      if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled()) return h;
  }
  return nullptr;
}

}  // namespace

GameObject* PointerInput::HitTest(Vec2 canvasPoint) const {
  GameObject* top = nullptr;
  for (const auto& root : world_.roots())
    if (root->GetComponent<Canvas>()) Collect(*root, canvasPoint, top);
  return top;
}

template <class I, class Fn>
bool Send(GameObject& target, const char* what, Fn&& call) {
  auto* h = FindHandler<I>(target);
  if (!h) return false;
  // The handler interfaces don't derive from Component, so a cross-cast recovers the component
  // that Guarded is given.
  World::Guarded(what, dynamic_cast<Component*>(h), [&] { call(*h); });
  return true;
}

bool PointerInput::SendClick(GameObject& target, Vec2 position) {
  return Send<IPointerClickHandler>(target, "OnPointerClick", [&](auto& h) { h.OnPointerClick({position}); });
}

bool PointerInput::SendEnter(GameObject& target, Vec2 position) {
  return Send<IPointerEnterHandler>(target, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter({position}); });
}

bool PointerInput::SendExit(GameObject& target, Vec2 position) {
  return Send<IPointerExitHandler>(target, "OnPointerExit", [&](auto& h) { h.OnPointerExit({position}); });
}

void PointerInput::Tap(Vec2 canvasPoint) {
  // Enter and exit handlers run first and may change the tree, so the hit test is repeated for the
  // click.
  Move(canvasPoint);
  if (GameObject* hit = HitTest(canvasPoint)) SendClick(*hit, canvasPoint);
}

void PointerInput::Move(Vec2 canvasPoint) {
  last_ = canvasPoint;
  std::vector<Handle<GameObject>> now;
  for (GameObject* o = HitTest(canvasPoint); o; o = o->parent()) now.push_back(o->handle());
  auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
  };
  // Exits go out before enters. Moving from button A to button B in the same panel sends an exit
  // to A and an enter to B; the panel is in both lists and hears nothing. Unlike SendExit, this
  // calls each active, enabled handler on the object.
  for (const auto& h : hovered_) {
    // Handlers run game code between steps, so each handle is resolved again and skipped when it
    // gives null.
    if (GameObject* o = h.get(); o && !contains(now, h)) {
      for (const auto& c : o->components())
        if (auto* x = dynamic_cast<IPointerExitHandler*>(c.get()); x && c->isActiveAndEnabled())
          World::Guarded("OnPointerExit", c.get(), [&] { x->OnPointerExit({canvasPoint}); });
    }
  }
  for (const auto& h : now) {
    if (GameObject* o = h.get(); o && !contains(hovered_, h)) {
      for (const auto& c : o->components())
        if (auto* x = dynamic_cast<IPointerEnterHandler*>(c.get()); x && c->isActiveAndEnabled())
          World::Guarded("OnPointerEnter", c.get(), [&] { x->OnPointerEnter({canvasPoint}); });
    }
  }
  hovered_ = std::move(now);
}

void PointerInput::Leave() {
  // Nothing is under a pointer outside the canvas.
  Move({-1e9f, -1e9f});
}

}  // namespace platform
