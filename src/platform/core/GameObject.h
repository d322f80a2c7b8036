#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {

class GameObject;
class Graphic;
class RectTransform;
class World;

// An object's children and its components, in order; kept in the small-object pool, as they are
// made and dropped with every object.
using ObjectList =
    std::vector<std::unique_ptr<GameObject>, detail::SmallAllocator<std::unique_ptr<GameObject>>>;
using ComponentList =
    std::vector<std::unique_ptr<Component>, detail::SmallAllocator<std::unique_ptr<Component>>>;

// A node of the scene tree: a name, a tag, an active flag, a parent, children and components.
// Every object carries a RectTransform as its first component. Objects are owned by their parent
// (roots by the world); everyone else holds a Handle.
class GameObject {
 public:
  GameObject(World& world, std::string_view name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  static void* operator new(std::size_t bytes) { return detail::SmallAllocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { detail::SmallFree(block, bytes); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active; kept up to date by SetActive and SetParent, as the
  // frame asks it of every component.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object. Components of objects that become active get Awake/OnEnable,
  // those that become inactive get OnDisable and lose their routines, depth first, at once.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  GameObject& root();
  const ObjectList& children() const { return children_; }
  GameObject* FindChild(std::string_view name) const;
  // Drawing order among siblings: later siblings draw over earlier ones.
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Moves this object under `newParent` (nullptr: a root), keeping its anchored position.
  void SetParent(GameObject* newParent);

  RectTransform& rect() const { return *rect_; }
  World& world() const { return *world_; }
  Handle<GameObject> handle() const {
    return Handle<GameObject>(const_cast<GameObject*>(this), life_.Watch());
  }
  bool alive() const { return life_.alive(); }
  bool destroyQueued() const { return destroyQueued_; }

  // Adds a component. On a live, active object its Awake and OnEnable run before this returns;
  // on an object still being built (scene or template) they run when the build completes.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    static_cast<Component&>(ref).class_ = &detail::ClassKey<T>::key;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = c->template As<T>(); t && c->alive()) return t;
    return nullptr;
  }
  template <class T>
  Handle<T> GetHandle() const {
    T* t = GetComponent<T>();
    return t ? t->template handle<T>() : Handle<T>();
  }
  // Depth first, this object included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const ComponentList& components() const { return components_; }
  // The first drawn component (image or text) attached, if any; the draw list starts from it.
  Graphic* graphic() const { return graphic_; }

  // The names from the root down, joined by "/". A name shared by earlier siblings gets "#k"
  // (the k-th repeat), so every live object has a path of its own.
  std::string Path() const;

 private:
  friend class World;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void DeliverActivation(bool nowActive);
  void DeliverActivationToComponent(Component& c, bool nowActive);
  void RefreshHierarchy();
  std::unique_ptr<GameObject> DetachFromParent();

  World* world_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;  // built and awake-able; false while a scene or template is still building it
  bool destroyQueued_ = false;
  bool surviveSceneLoads_ = false;
  GameObject* parent_ = nullptr;
  ObjectList children_;
  ComponentList components_;
  RectTransform* rect_ = nullptr;
  Graphic* graphic_ = nullptr;
  Lifetime life_;
};

// Here rather than with the component, so that the frame's walks over components inline it.
inline bool Component::isActiveAndEnabled() const {
  return alive() && enabled_ && owner_->live_ && owner_->activeInHierarchy();
}

}  // namespace platform
