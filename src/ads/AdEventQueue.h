#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Where an advertising service hands its events over to the main thread. A real service calls
// Post from threads of its own, so this is the one place in the game with a lock; Drain runs on
// the main thread and calls the posted events in order, outside the lock.
class AdEventQueue {
 public:
  void Post(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }

  // Called every frame: with nothing posted it takes the lock and allocates nothing (a vector,
  // unlike a deque, is made empty without memory).
  void Drain() {
    std::vector<std::function<void()>> ready;
    {
      std::lock_guard lock(mutex_);
      ready.swap(events_);
    }
    for (auto& e : ready) e();
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> events_;
};
