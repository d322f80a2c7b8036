#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/World.h"
#include "platform/util/Statics.h"

// A scene component of which one copy lives at a time. The first copy to start keeps the slot and
// survives scene loads; a copy that a reloaded scene brings destroys its own object when it starts.
template <class T>
class MonoSingleton : public platform::Component {
 public:
  // The copy in the slot; a slot that is empty or holds a destroyed copy is refilled with the first
  // live component of type T in the world (which may be none). The slot itself, not a copy: the
  // per-frame conditions ask for it many times a frame, and a copy counts a reference.
  static const platform::Handle<T>& Instance() {
    auto& slot = Slot();
    if (!slot.alive()) {
      platform::World* world = platform::World::Current();
      T* found = world ? world->template FindObjectOfType<T>() : nullptr;
      slot = found ? found->template handle<T>() : platform::Handle<T>();
    }
    return slot;
  }

 protected:
  // Derived components with a start step of their own call this first.
  void Start() override {
    auto& slot = Slot();
    if (slot.alive() && !slot.Is(this)) {
      world().Destroy(gameObject());
      return;
    }
    slot = handle<T>();
    world().DontDestroyOnLoad(gameObject());
  }

 private:
  static platform::Handle<T>& Slot() {
    static platform::Handle<T> slot;
    static platform::StaticReset reset([] { slot.reset(); });
    return slot;
  }
};

// A reference the scene sets to a scene singleton. After a scene reload the copy the new scene set
// it to gives way to the surviving one and is destroyed; the reference is then refilled with the
// live instance, as Instance() refills its own slot.
template <class T>
platform::Handle<T>& LiveSingleton(platform::Handle<T>& sceneReference) {
  if (!sceneReference.alive()) sceneReference = T::Instance();
  return sceneReference;
}
