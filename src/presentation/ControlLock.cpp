#include "presentation/ControlLock.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/Tools.h"

void ControlLock::Refresh() {
  if (started_ && button && usable) button->interactable = usable();
}

void ControlLock::OnEnable() {
  tools_ = Tools::Instance();
  if (tools_) tools_->finished.Subscribe<&ControlLock::Refresh>(*this);
  if (started_) Refresh();
}

void ControlLock::OnDisable() {
  if (tools_) tools_->finished.Unsubscribe<&ControlLock::Refresh>(*this);
  tools_.reset();
}

void ControlLock::Start() {
  started_ = true;
  Refresh();
}

void ControlLock::Update(float /*deltaTime*/) {
  Refresh();
}

ControlLock& LockControl(platform::Button& button, std::function<bool()> usable) {
  auto& lock = button.gameObject().AddComponent<ControlLock>();
  lock.button = button.handle<platform::Button>();
  lock.usable = std::move(usable);
  return lock;
}
