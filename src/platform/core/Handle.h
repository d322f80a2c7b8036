#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/SmallObjects.h"

namespace platform {

// Thrown when code reaches through a handle whose object is gone. The engine catches it at the
// boundary of the hook, handler or routine that made the call, logs it as an error and carries on:
// the step that needed the object stops, the game does not.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {

// What a lifetime shares with the handles that watch it. Counted without atomics: scene objects,
// components and their handles belong to the game's one thread, and a handle is copied whenever a
// singleton or a field is read.
struct LifeToken {
  uint32_t watchers = 0;
  bool ended = false;

  static void* operator new(std::size_t bytes) { return SmallAllocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { SmallFree(block, bytes); }
};

}  // namespace detail

// A handle's view of a lifetime: expired once its owner has ended. The token it shares stays for as
// long as anyone watches it.
class LifeWatch {
 public:
  LifeWatch() = default;
  LifeWatch(const LifeWatch& other) : token_(other.token_) { Hold(); }
  LifeWatch(LifeWatch&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
  LifeWatch& operator=(const LifeWatch& other) {
    if (token_ != other.token_) {
      Drop();
      token_ = other.token_;
      Hold();
    }
    return *this;
  }
  LifeWatch& operator=(LifeWatch&& other) noexcept {
    if (this != &other) {
      Drop();
      token_ = std::exchange(other.token_, nullptr);
    }
    return *this;
  }
  ~LifeWatch() { Drop(); }

  bool expired() const { return !token_ || token_->ended; }
  void reset() {
    Drop();
    token_ = nullptr;
  }
  // Of the same lifetime, or both of none.
  bool operator==(const LifeWatch& other) const { return token_ == other.token_; }

 private:
  friend class Lifetime;
  explicit LifeWatch(detail::LifeToken* token) : token_(token) { Hold(); }
  void Hold() {
    if (token_) ++token_->watchers;
  }
  void Drop() {
    if (token_ && --token_->watchers == 0 && token_->ended) delete token_;
  }

  detail::LifeToken* token_ = nullptr;
};

// A token that dies with the scene object or component that owns it.
class Lifetime {
 public:
  Lifetime() = default;
  ~Lifetime() { End(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // What a handle watches; once the owner has ended, it is expired from the start.
  LifeWatch Watch() const {
    if (!alive_) return {};
    // Made when first watched: most of a card's parts, and of the scene's, are never handed out.
    if (!token_) token_ = new detail::LifeToken;
    return LifeWatch(token_);
  }
  void End() {
    alive_ = false;
    if (!token_) return;
    token_->ended = true;
    if (token_->watchers == 0) delete token_;
    token_ = nullptr;
  }
  bool alive() const { return alive_; }

 private:
  mutable detail::LifeToken* token_ = nullptr;
  bool alive_ = true;
};

// A reference to a component or scene object that knows when its target has been destroyed.
// Keep handles, never raw pointers, across frames.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty reference, as a scene field starts
  Handle(T* target, LifeWatch life) : ptr_(target), life_(std::move(life)) {}

  // A handle to a base or derived class of the same object.
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : ptr_(other.raw()), life_(other.life()) {}  // NOLINT

  bool alive() const { return ptr_ != nullptr && !life_.expired(); }
  explicit operator bool() const { return alive(); }

  // The target, or nullptr once it is gone.
  T* get() const { return alive() ? ptr_ : nullptr; }

  // The target; throws MissingReference when it is gone or was never set.
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }

  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Identity comparison: two handles are equal when they were made for the same target. The
  // lifetime takes part, so a new object made where a destroyed one stood is a different target.
  friend bool operator==(const Handle& a, const Handle& b) { return a.ptr_ == b.ptr_ && a.life_ == b.life_; }
  bool Is(const void* target) const { return ptr_ == target; }

  T* raw() const { return ptr_; }
  const LifeWatch& life() const { return life_; }

 private:
  T* checked() const {
    if (!alive()) throw MissingReference(ptr_ ? "使用了已销毁的对象" : "引用未设置");
    return ptr_;
  }

  T* ptr_ = nullptr;
  LifeWatch life_;
};

// Casts a handle down the class tree; an empty handle when the target is not a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& h) {
  U* p = dynamic_cast<U*>(h.get());
  return p ? Handle<U>(p, h.life()) : Handle<U>();
}

}  // namespace platform
