#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class World;

// What a suspended routine waits for. The scheduler resumes it in the routine phase of the first
// frame that satisfies both bounds.
struct RoutineWait {
  uint64_t minFrame = 0;  // never before this frame
  double deadline = 0;    // never before this simulated time
};

// The return type of a delayed routine: a coroutine that runs on a component.
//
//   platform::Routine Blink() {
//     label.SetActive(true);
//     co_await platform::WaitForSeconds{0.5f};
//     label.SetActive(false);
//   }
//
// A routine does nothing until it is started with Component::StartCoroutine, which runs it at once
// up to its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    World* world = nullptr;  // set when the routine is started
    RoutineWait wait;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

 private:
  void Release() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
uint64_t CurrentFrame(const World& world);
double CurrentTime(const World& world);
}  // namespace detail

// Resumes after `seconds` of simulated time, and never in the frame that started the wait.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait.minFrame = detail::CurrentFrame(*p.world) + 1;
    p.wait.deadline = detail::CurrentTime(*p.world) + static_cast<double>(seconds);
  }
  void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait.minFrame = detail::CurrentFrame(*p.world) + 1;
    p.wait.deadline = 0;
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
