#pragma once

#include <memory>
#include <type_traits>

#include "platform/util/Statics.h"

// A plain process-wide object, made with its parameterless constructor on first use and kept until
// the process ends.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    // A reset empties the object in place rather than freeing it, so whoever holds a reference
    // into it (the draw pile holds the card table itself) never dangles.
    static platform::StaticReset reset([] {
      if constexpr (std::is_move_assignable_v<T>) {
        if (slot) *slot = T();
      } else {
        slot.reset();
      }
    });
    return slot;
  }
};
