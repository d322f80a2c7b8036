#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The identity of a subscribed handler: the object and the operation it runs.
struct HandlerKey {
  const void* object = nullptr;
  const void* operation = nullptr;
  friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

// A distinct address per member function, usable as the operation of a HandlerKey.
template <auto Method>
const void* OperationId() {
  static const char id = 0;
  return &id;
}

// A multicast event. Handlers are called in subscription order; the same handler subscribed
// twice is called twice, and Unsubscribe removes its most recent subscription. A raise works on
// the handler list as it stood when the raise began, so handlers may subscribe, unsubscribe or
// destroy objects while it runs. A handler whose object has been destroyed is never called.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  void Subscribe(HandlerKey key, Fn fn, std::weak_ptr<const void> life = {}) {
    const bool tracked = !life.expired();
    entries_.push_back(Entry{key, std::make_shared<Fn>(std::move(fn)), std::move(life), tracked});
  }

  // Subscribes `obj.Method` by its identity; the subscription dies with the object when T is a
  // component (anything with handle()).
  template <auto Method, class T>
  void Subscribe(T& obj) {
    auto fn = [&obj](Args... args) { (obj.*Method)(args...); };
    if constexpr (requires { obj.handle(); }) {
      Subscribe(HandlerKey{&obj, OperationId<Method>()}, fn, obj.handle().life());
    } else {
      Subscribe(HandlerKey{&obj, OperationId<Method>()}, fn);
    }
  }

  void Unsubscribe(HandlerKey key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  template <auto Method, class T>
  void Unsubscribe(T& obj) {
    Unsubscribe(HandlerKey{&obj, OperationId<Method>()});
  }

  // Removes every subscription of `object`, whatever the operation.
  void UnsubscribeAll(const void* object) {
    std::erase_if(entries_, [object](const Entry& e) { return e.key.object == object; });
  }

  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  int Count(HandlerKey key) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; }));
  }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (e.tracked && e.life.expired()) continue;
      (*e.fn)(args...);
    }
  }

 private:
  struct Entry {
    HandlerKey key;
    std::shared_ptr<Fn> fn;
    std::weak_ptr<const void> life;
    bool tracked = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
