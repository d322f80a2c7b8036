#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"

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
//
// A raise allocates nothing: instead of copying the list, removals made while a raise runs only
// mark their entries, and the marked entries are dropped when the outermost raise ends. The event
// itself must outlive its raises.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  Event() = default;
  // A copy takes the live subscriptions, not a raise in progress.
  Event(const Event& other) : entries_(other.LiveEntries()) {}
  Event& operator=(const Event& other) {
    if (this != &other) {
      MarkAll();
      auto live = other.LiveEntries();
      if (raising_ == 0) entries_.clear();
      entries_.insert(entries_.end(), live.begin(), live.end());
    }
    return *this;
  }

  void Subscribe(HandlerKey key, Fn fn, LifeWatch life = {}) {
    const bool tracked = !life.expired();
    // The function lives on the heap so that it stays put when a subscription made during a raise
    // moves the list.
    entries_.push_back(Entry{key, std::make_shared<Fn>(std::move(fn)), std::move(life), tracked, 0});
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
    for (size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].removedAt == 0 && entries_[i].key == key) {
        Remove(i);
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
    for (size_t i = entries_.size(); i-- > 0;)
      if (entries_[i].removedAt == 0 && entries_[i].key.object == object) Remove(i);
  }

  void Clear() { MarkAll(); }
  bool empty() const { return size() == 0; }
  size_t size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removedAt == 0; }));
  }
  int Count(HandlerKey key) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.removedAt == 0 && e.key == key; }));
  }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    Raise raise(*this);
    // Entries added by the handlers lie past `n`; entries removed before this raise began are
    // skipped, those removed during it are still called, as the list stood when it began.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      const Entry& e = entries_[i];
      if (e.removedAt != 0 && e.removedAt < raise.began) continue;
      if (e.tracked && e.life.expired()) continue;
      const Fn& fn = *e.fn;  // `e` may move while the handler runs; the function does not
      fn(args...);
    }
  }

 private:
  struct Entry {
    HandlerKey key;
    std::shared_ptr<Fn> fn;
    LifeWatch life;
    bool tracked = false;
    uint64_t removedAt = 0;  // the clock when it was removed during a raise; 0 while subscribed
  };

  // Counts the raises in progress and drops the marked entries when the last one ends, even when
  // a handler throws.
  class Raise {
   public:
    explicit Raise(const Event& event) : began(++event.clock_), event_(event) { ++event_.raising_; }
    ~Raise() {
      if (--event_.raising_ == 0 && event_.marked_) {
        std::erase_if(event_.entries_, [](const Entry& e) { return e.removedAt != 0; });
        event_.marked_ = false;
      }
    }
    Raise(const Raise&) = delete;
    Raise& operator=(const Raise&) = delete;

    const uint64_t began;

   private:
    const Event& event_;
  };

  void Remove(size_t i) {
    if (raising_ == 0) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
    entries_[i].removedAt = ++clock_;
    marked_ = true;
  }
  void MarkAll() {
    if (raising_ == 0) {
      entries_.clear();
      return;
    }
    for (Entry& e : entries_)
      if (e.removedAt == 0) e.removedAt = ++clock_;
    marked_ = true;
  }
  std::vector<Entry> LiveEntries() const {
    std::vector<Entry> live;
    for (const Entry& e : entries_)
      if (e.removedAt == 0) live.push_back(e);
    return live;
  }

  mutable std::vector<Entry> entries_;
  mutable uint64_t clock_ = 0;
  mutable int raising_ = 0;
  mutable bool marked_ = false;
};

}  // namespace platform
