#pragma once

#include <functional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class Button;
}
class Tools;
class ControlLock;

// What the tween keeps of an enabled lock for its refresh. The usual lock, started with a Test on
// its own button, is refreshed from this copy alone: a frame's refresh then reads one array instead
// of visiting each lock object, and never asks the own button's handle. Any other lock is asked.
struct LockLook {
  ControlLock* lock = nullptr;
  platform::Button* own = nullptr;  // set only when the copy alone suffices
  bool (*test)(const platform::Component&) = nullptr;
  platform::Handle<platform::Component> subject;

  // The same as lock->Refresh().
  void Refresh() const;
  // Whether both are refreshed from their copies with the same test of the same subject: then,
  // within one refresh, where the conditions only look, they get the same answer.
  bool SharesTest(const LockLook& other) const {
    return own && other.own && test == other.test && subject == other.subject;
  }
};

// Keeps a button from being pressed while `usable` says no, by its interactable flag. The tween
// refreshes every lock together once a frame, after the frame's updates, and again whenever a
// movement finishes, so the button is usable again in the very frame the game is. The button's
// handler checks the same condition, as a press can come between two looks. `usable` must only
// look: the locks of one refresh share what they see (AtRest, for one). Without a tween in the
// world a lock looks only when it starts and whenever it is enabled again.
class ControlLock : public platform::Component {
 public:
  // Changes the button; the lock's copy in the tween follows.
  void SetButton(platform::Handle<platform::Button> target);
  const platform::Handle<platform::Button>& button() const { return button_; }
  // The condition: `Test` of the subject when one is set (LookAt), else `usable`.
  std::function<bool()> usable;

  // The usual condition, a component's own test, asked without a std::function: a lock is asked
  // every frame, and a functor holding a handle lives on the heap. A subject gone throws, as a
  // handle would.
  template <auto Test, class T>
  void LookAt(platform::Handle<T> subject) {
    subject_ = std::move(subject);
    test_ = [](const platform::Component& c) { return (static_cast<const T&>(c).*Test)(); };
    Relook();
  }

  // Sets the button's flag to the condition, once the lock has started.
  void Refresh();
  // What the tween keeps of this lock for its refresh.
  LockLook Look();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Gives the tween a new copy of what its refresh reads, after a change.
  void Relook();

  platform::Handle<platform::Button> button_;
  platform::Handle<Tools> tools_;  // the tween that refreshes it
  platform::Handle<platform::Component> subject_;
  bool (*test_)(const platform::Component&) = nullptr;
  // The button when it is on the lock's own object, as LockControl puts it: it lives as long as the
  // lock, so a refresh need not ask its handle.
  const platform::Button* own_ = nullptr;
  // The first look waits for the first frame: while the scene is still being woken and bound the
  // condition cannot be judged yet, and the button keeps the scene's setting.
  bool started_ = false;
};

// Puts a lock on `button`'s own object.
ControlLock& LockControl(platform::Button& button, std::function<bool()> usable);
// The same, the condition being `subject`'s Test.
template <auto Test, class T>
ControlLock& LockControl(platform::Button& button, platform::Handle<T> subject) {
  ControlLock& lock = LockControl(button, nullptr);
  lock.LookAt<Test>(std::move(subject));
  return lock;
}
