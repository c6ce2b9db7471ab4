// Resumable routines: C++ coroutines that wait on the engine's clock. A behaviour starts one with
// StartCoroutine; the routine runs at once until its first wait, then resumes on the main thread in the
// routines phase of the frame once its wait is over. Waits: a number of seconds, the next frame, a
// condition, or another routine (which runs at once and resumes its caller when it ends).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace gw {

struct WaitForSeconds {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    enum class WaitKind { Frame, Seconds, Condition, Child };

    WaitKind waitKind = WaitKind::Frame;
    float resumeAt = 0.f;
    bool resumeWhen = true;  // the condition's value that ends a condition wait
    std::function<bool()> condition;
    Handle child;
    Handle parent;
    std::exception_ptr error;

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() {
      if (child) child.destroy();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    ChildAwaiter await_transform(Routine nested);

    // True when this routine's own wait is over (for a child wait: never; the child resumes it).
    bool Ready(float now) const;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

// Identifies a started routine so that it can be stopped; empty when the start did not happen.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Runs the innermost waiting routine of a chain when its wait is over. Returns false once the whole
// chain has finished. Exceptions escaping the routine are rethrown to the caller.
bool StepRoutine(Routine::Handle root, float now);
// Starts a routine: runs it until its first wait. Same result as StepRoutine.
bool BeginRoutine(Routine::Handle root);

}  // namespace gw
