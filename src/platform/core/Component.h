#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class RectTransform;
class World;

namespace detail {
// One address per component class. A component made by AddComponent knows its class by it, so a
// lookup by class is mostly a comparison rather than a walk of the class tree.
template <class T>
struct ClassKey {
  static inline char key = 0;  // not const: distinct objects, so distinct addresses
};
}  // namespace detail

// The base of every scene component.
//
// Lifecycle, in the order the engine calls the hooks (written down once, here):
//   Awake      once, when the component's object is first active in the hierarchy (for objects
//              built by a scene or a template: after the whole tree is built and its fields set).
//   OnEnable   each time the component becomes active and enabled (right after Awake the first time).
//   Start      once, in the start phase of the first frame after it became active and enabled,
//              before its first Update.
//   Update     every frame while active and enabled, with the last frame's duration in seconds.
//   OnDisable  each time it stops being active and enabled; also before OnDestroy.
//   OnDestroy  once, when its object is destroyed at the end of a frame (only if Awake ran).
// Deactivating the object stops every routine the component started; disabling only the
// component does not.
//
// Exceptions thrown out of a hook, a button handler or a routine are caught by the engine and
// logged as errors: that step stops, the game goes on.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // Every component, of whatever class, is made and freed through the engine's small-object pool.
  static void* operator new(std::size_t bytes) { return detail::SmallAllocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { detail::SmallFree(block, bytes); }

  GameObject& gameObject() const { return *owner_; }
  RectTransform& rect() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  // Enabling or disabling runs OnEnable/OnDisable at once when the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool alive() const { return life_.alive(); }

  // A handle to this component that knows when it is destroyed.
  template <class T = Component>
  Handle<T> handle() {
    return Handle<T>(As<T>(), life_.Watch());
  }

  // This component as a T (its own class or one of its bases), or nullptr when it is not one.
  template <class T>
  T* As() {
    if constexpr (std::is_base_of_v<T, Component>) {
      return this;
    } else if constexpr (std::is_base_of_v<Component, T>) {
      if (class_ == &detail::ClassKey<T>::key) return static_cast<T*>(this);
      // A final class has no subclasses: a component of another known class is not one.
      if constexpr (std::is_final_v<T>)
        if (class_) return nullptr;
    }
    return dynamic_cast<T*>(this);
  }

  // Starts `routine` on this component and runs it at once up to its first wait. A component
  // whose object is inactive cannot start routines: that is logged and the routine is dropped.
  void StartCoroutine(Routine routine);
  // Ends every routine this component started; they are never resumed again.
  void StopAllCoroutines();

  // The code name of the component's type, as the tree dump shows it.
  std::string TypeName() const;
  // Adds the component's main fields, by their code names, to the tree dump.
  virtual void Describe(nlohmann::json& fields) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // For the engine's own parts that never start or update (layout rectangles, widgets, sound
  // sources): the frame's start and update walks leave them out, as most objects carry nothing
  // else. A class made this way must not override Start or Update.
  struct NoFrameHooks {};
  explicit Component(NoFrameHooks) : frameHooks_(false) {}
  // For Graphic alone, so that attaching a component needs no type test to find its object's first
  // drawn part.
  struct Drawn {};
  Component(NoFrameHooks, Drawn) : frameHooks_(false), drawn_(true) {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  const char* class_ = nullptr;  // the ClassKey of its own class, once attached by AddComponent
  Lifetime life_;
  uint64_t order_ = 0;  // creation order; the start and update phases follow it
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool routinesStarted_ = false;  // may own routines that are not stopped yet
  bool frameHooks_ = true;        // takes part in the start and update phases
  bool drawn_ = false;            // a Graphic
};

}  // namespace platform
