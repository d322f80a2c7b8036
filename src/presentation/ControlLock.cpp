#include "presentation/ControlLock.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/Tools.h"

void ControlLock::Refresh() {
  if (!started_ || (!test_ && !usable)) return;
  platform::Button* b = button.raw();
  if (!b || (b != own_ && !button.alive())) return;
  b->interactable = test_ ? test_(*subject_) : usable();
}

void ControlLock::OnEnable() {
  tools_ = Tools::Instance();
  if (tools_) tools_->AddLock(*this);
  if (started_) Refresh();
}

void ControlLock::OnDisable() {
  if (tools_) tools_->RemoveLock(*this);
  tools_.reset();
}

void ControlLock::Start() {
  started_ = true;
  own_ = button && &button->gameObject() == &gameObject() ? button.raw() : nullptr;
  Refresh();
}

ControlLock& LockControl(platform::Button& button, std::function<bool()> usable) {
  auto& lock = button.gameObject().AddComponent<ControlLock>();
  lock.button = button.handle<platform::Button>();
  lock.usable = std::move(usable);
  return lock;
}
