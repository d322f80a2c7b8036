#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

// A copyable action of no arguments, as std::function<void()> is, that keeps a callable of up to
// kInline bytes inside itself whatever it captures. std::function keeps only trivially copyable
// callables so, and a listener bound to a component holds a handle, which counts its copies: every
// button of every card would cost an allocation. Larger callables are kept through a std::function.
class Callback {
 public:
  static constexpr std::size_t kInline = 32;  // a handle and a pointer to a member function

  Callback() = default;
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_r_v<void, std::decay_t<F>&>)
      Callback(F&& f) {  // NOLINT: made from any callable, as std::function is
    Emplace(std::forward<F>(f));
  }
  Callback(const Callback& other) : ops_(other.ops_) {
    if (ops_) ops_->copy(buffer_, other.buffer_);
  }
  Callback(Callback&& other) noexcept : ops_(std::exchange(other.ops_, nullptr)) {
    if (ops_) ops_->move(buffer_, other.buffer_);
  }
  Callback& operator=(const Callback& other) {
    if (this != &other) *this = Callback(other);
    return *this;
  }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Reset();
      ops_ = std::exchange(other.ops_, nullptr);
      if (ops_) ops_->move(buffer_, other.buffer_);
    }
    return *this;
  }
  ~Callback() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // Throws std::bad_function_call when empty, as std::function does.
  void operator()() const {
    if (!ops_) throw std::bad_function_call();
    ops_->call(buffer_);
  }

 private:
  struct Ops {
    void (*call)(void* self);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from) noexcept;  // and ends `from`
    void (*destroy)(void* self) noexcept;
  };
  template <class F>
  static constexpr Ops kOps{[](void* self) { (*static_cast<F*>(self))(); },
                            [](void* to, const void* from) {
                              std::construct_at(static_cast<F*>(to), *static_cast<const F*>(from));
                            },
                            [](void* to, void* from) noexcept {
                              std::construct_at(static_cast<F*>(to), std::move(*static_cast<F*>(from)));
                              std::destroy_at(static_cast<F*>(from));
                            },
                            [](void* self) noexcept { std::destroy_at(static_cast<F*>(self)); }};

  template <class F>
  void Emplace(F&& f) {
    using Stored = std::decay_t<F>;
    if constexpr (sizeof(Stored) <= kInline && alignof(Stored) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<Stored>) {
      std::construct_at(static_cast<Stored*>(static_cast<void*>(buffer_)), std::forward<F>(f));
      ops_ = &kOps<Stored>;
    } else {
      Emplace(std::function<void()>(std::forward<F>(f)));
    }
  }
  void Reset() {
    if (ops_) std::exchange(ops_, nullptr)->destroy(buffer_);
  }

  alignas(std::max_align_t) mutable std::byte buffer_[kInline];
  const Ops* ops_ = nullptr;
};

}  // namespace platform
