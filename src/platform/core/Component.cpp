/*
 * Turns a component's enabling into hook calls, hands its coroutines to the world and derives its
 * printable type name. Hooks and coroutines depend on the owning object being live and active. The
 * owner must be set before anything here that reaches the object or world.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/util/Log.h"

namespace platform {

RectTransform& Component::rect() const {
  return owner_->rect();
}

World& Component::world() const {
  return owner_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is kept even on an inactive object; DeliverActivationToComponent reads it when
  // the object next becomes active.
  if (!owner_->live_ || !owner_->activeInHierarchy()) return;
  if (enabled && !enableDelivered_) {
    // Recorded before the hook, so a SetEnabled call inside OnEnable sees it as delivered.
    enableDelivered_ = true;
    World::Guarded("OnEnable", this, [this] { OnEnable(); });
  } else if (!enabled && enableDelivered_) {
    enableDelivered_ = false;
    World::Guarded("OnDisable", this, [this] { OnDisable(); });
  }
}

void Component::StartCoroutine(Routine routine) {
  if (!owner_->live_ || !owner_->activeInHierarchy()) {
    Log::Error("协程无法启动: 对象 " + owner_->name() + " 未激活");
    return;
  }
  world().StartRoutine(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
  world().StopRoutines(*this);
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drops the 10-character prefix: platform::AudioSource becomes AudioSource.
  if (name.rfind("platform::", 0) == 0) name = name.substr(10);
  return name;
}

void Component::Describe(nlohmann::json& /*fields*/) const {}

}  // namespace platform
