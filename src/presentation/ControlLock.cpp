#include "presentation/ControlLock.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/Tools.h"

void ControlLock::Refresh() {
  if (!started_ || (!test_ && !usable)) return;
  platform::Button* b = button_.raw();
  if (!b || (b != own_ && !button_.alive())) return;
  b->interactable = test_ ? test_(*subject_) : usable();
}

void LockLook::Refresh() const {
  if (own)
    own->interactable = test(*subject);
  else
    lock->Refresh();
}

LockLook ControlLock::Look() {
  // The fast way holds while the lock is started, tests a subject and owns the button it points at:
  // then Refresh reaches its last line without asking a handle but the subject's.
  const bool fast = started_ && test_ && own_ && button_.raw() == own_;
  LockLook look;
  look.lock = this;
  if (!fast) return look;
  look.own = button_.raw();
  look.test = test_;
  look.subject = subject_;
  return look;
}

void ControlLock::Relook() {
  if (tools_) tools_->RelookLock(Look());
}

void ControlLock::SetButton(platform::Handle<platform::Button> target) {
  button_ = std::move(target);
  Relook();
}

void ControlLock::OnEnable() {
  tools_ = Tools::Instance();
  if (tools_) tools_->AddLock(Look());
  if (started_) Refresh();
}

void ControlLock::OnDisable() {
  if (tools_) tools_->RemoveLock(*this);
  tools_.reset();
}

void ControlLock::Start() {
  started_ = true;
  own_ = button_ && &button_->gameObject() == &gameObject() ? button_.raw() : nullptr;
  Relook();
  Refresh();
}

ControlLock& LockControl(platform::Button& button, std::function<bool()> usable) {
  auto& lock = button.gameObject().AddComponent<ControlLock>();
  lock.SetButton(button.handle<platform::Button>());
  lock.usable = std::move(usable);
  return lock;
}
