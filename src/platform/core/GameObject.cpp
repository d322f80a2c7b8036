/*
 * Keeps the scene tree's ownership, sibling order and cached active flags in step, and delivers
 * activation hooks to components. SetActive and SetParent first refresh the flags of the whole
 * subtree, then walk it to run hooks, so a hook sees the finished state. Nothing is delivered to
 * an object until it is live. Roots sit in the world's list and other objects in their parent's,
 * so sibling operations pick the list by parent_.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

namespace platform {

GameObject::GameObject(World& world, std::string_view name) : world_(&world), name_(name) {
  // Most objects carry their rectangle and up to three parts (a button: picture and button):
  // one allocation for the list, a block of the pool's second size.
  components_.reserve(4);
  // live_ is still false here, so attaching the rectangle runs no hooks.
  rect_ = &AddComponent<RectTransform>();
}

GameObject::~GameObject() = default;

void GameObject::RefreshHierarchy() {
  // Reads the parent's cached flag, so a parent must be refreshed before its children.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshHierarchy();
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name && c->alive()) return c.get();
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the effective state cannot change, so only the flag is stored.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  RefreshHierarchy();
  if (parentActive && live_) DeliverActivation(active);
}

void GameObject::DeliverActivation(bool nowActive) {
  // Indexed, with the size read again each step, because a hook may add components or children and
  // reallocate the list.
  for (size_t i = 0; i < components_.size(); ++i) DeliverActivationToComponent(*components_[i], nowActive);
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject& child = *children_[i];
    // A child that is itself switched off was inactive before and stays so, so its subtree is
    // skipped.
    if (child.activeSelf_ && child.live_) child.DeliverActivation(nowActive);
  }
}

void GameObject::DeliverActivationToComponent(Component& c, bool nowActive) {
  if (!c.alive()) return;
  if (nowActive) {
    if (!c.awoken_) {
      // Set before the call, so that a nested activation from inside Awake cannot run it twice.
      c.awoken_ = true;
      World::Guarded("Awake", &c, [&c] { c.Awake(); });
    }
    // Awake may have hidden the object again.
    if (c.enabled_ && !c.enableDelivered_ && activeInHierarchy()) {
      c.enableDelivered_ = true;
      World::Guarded("OnEnable", &c, [&c] { c.OnEnable(); });
    }
  } else {
    // Runs even for a disabled component, since disabling alone leaves its routines running.
    world_->StopRoutines(c);
    if (c.enableDelivered_) {
      c.enableDelivered_ = false;
      World::Guarded("OnDisable", &c, [&c] { c.OnDisable(); });
    }
  }
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  const int from = siblingIndex();
  if (from < 0) return;
  // The index is the final position, counted after removal: in A, B, C, moving A to 2 leaves B, C,
  // then inserts A at the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
  // Any index past the end is clamped to the last place.
  SetSiblingIndex(1 << 30);
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  auto self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent) {
  // Walks up from the new parent; meeting this object would mean a cycle, so the move is refused
  // before anything changes.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("无法把对象移到它自己的子对象下: " + name_);
      return;
    }
  }
  // Must be read before the move, as RefreshHierarchy overwrites it; hooks run only if the
  // effective state differs.
  const bool wasActive = activeInHierarchy();
  auto self = DetachFromParent();
  if (!self) return;
  parent_ = newParent;
  (newParent ? newParent->children_ : world_->roots_).push_back(std::move(self));
  RefreshHierarchy();
  if (newParent) surviveSceneLoads_ = false;
  const bool nowActive = activeInHierarchy();
  if (live_ && wasActive != nowActive) DeliverActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  // The cast needs no type test because drawn_ is set only by the constructor reserved for
  // Graphic.
  if (!graphic_ && c.drawn_) graphic_ = static_cast<Graphic*>(&c);
  components_.push_back(std::move(component));
  // Listed and registered before its hooks run, so Awake can already find the component on its
  // object.
  world_->Register(c);
  if (live_ && activeInHierarchy()) DeliverActivationToComponent(c, true);
}

std::string GameObject::Path() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  int repeat = 0;
  for (const auto& s : siblings) {
    if (s.get() == this) break;
    // Only earlier siblings count: three named Card become Card, Card#1 and Card#2.
    if (s->name_ == name_) ++repeat;
  }
  std::string own = repeat ? name_ + "#" + std::to_string(repeat) : name_;
  return parent_ ? parent_->Path() + "/" + own : own;
}

}  // namespace platform
