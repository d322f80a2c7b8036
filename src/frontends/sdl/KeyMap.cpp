/*
 * Turns a key binding into the click a pointer would have made. Perform tries the listeners in
 * order and then the tap finder; both ways must pass Reachable, which hit-tests the object's
 * centre. Nothing is remembered between calls, so the answer follows panels as they open or slide.
 */
#include "frontends/sdl/KeyMap.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace sdlfront {

using platform::GameObject;
using platform::Vec2;

namespace {

Vec2 Center(const GameObject& o) {
  const platform::RectTransform& r = o.rect();
  // Local coordinates start at the pivot: with pivot.x 0 and a width of 200 the middle lies at
  // +100, with pivot.x 1 at -100.
  return r.LocalToCanvas().Apply({(0.5f - r.pivot.x) * r.sizeDelta.x, (0.5f - r.pivot.y) * r.sizeDelta.y});
}

// The walk starts at the object itself, so a hit on it or on anything nested in it counts; a null
// hit gives false.
bool IsWithin(const GameObject* o, const GameObject& ancestor) {
  for (; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

bool TakesTapsItself(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled() || !dynamic_cast<platform::IPointerClickHandler*>(c.get())) continue;
    const bool widget = dynamic_cast<platform::Button*>(c.get()) ||
                        dynamic_cast<platform::Slider*>(c.get()) || dynamic_cast<platform::Toggle*>(c.get());
    // One enabled click handler that is no standard widget is enough, even beside a Button.
    if (!widget) return true;
  }
  return false;
}

}  // namespace

bool Reachable(platform::World& world, const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const Vec2 c = Center(object);
  if (c.x < 0 || c.y < 0 || c.x >= platform::Canvas::kWidth || c.y >= platform::Canvas::kHeight) return false;
  return IsWithin(platform::PointerInput(world).HitTest(c), object);
}

platform::Button* ReachableButton(platform::World& world, const std::string& listener) {
  for (platform::Button* b : world.FindObjectsOfType<platform::Button>())
    if (b->HasListener(listener) && b->interactable() && Reachable(world, b->gameObject())) return b;
  return nullptr;
}

bool Perform(platform::World& world, const KeyBinding& binding) {
  for (const std::string& listener : binding.listeners) {
    if (platform::Button* b = ReachableButton(world, listener)) {
      b->Click();
      return true;
    }
  }
  // Also reached when listeners were given but none had a reachable button.
  if (binding.tap) {
    GameObject* target = binding.tap(world);
    if (target && Reachable(world, *target))
      return platform::PointerInput::SendClick(*target, Center(*target));
  }
  return false;
}

std::function<GameObject*(platform::World&)> NthTappableChild(std::string tag, int index) {
  return [tag = std::move(tag), index](platform::World& world) -> GameObject* {
    GameObject* parent = world.FindWithTag(tag);
    if (!parent) return nullptr;
    std::vector<GameObject*> found;
    for (const auto& child : parent->children())
      if (child->activeSelf() && TakesTapsItself(*child)) found.push_back(child.get());
    if (index < 0 || index >= static_cast<int>(found.size())) return nullptr;
    // Child order need not be screen order: centres at x 300, 100 and 200 make index 0 the one at
    // 100. Equal x keeps child order.
    std::stable_sort(found.begin(), found.end(),
                     [](const GameObject* a, const GameObject* b) { return Center(*a).x < Center(*b).x; });
    return found[static_cast<size_t>(index)];
  };
}

}  // namespace sdlfront
