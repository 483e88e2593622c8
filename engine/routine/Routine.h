#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind { None, Frame, Seconds, SecondsRealtime, Until, While, EndOfFrame, FixedStep, Routine };

// What a suspended routine waits for. Copied into the routine at each co_await, so a stored wait re-arms.
struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
};

namespace detail {
void ArmWait(RoutineState& state, WaitSpec spec);
}

// Handle to a started routine; stays valid after the routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

  // `co_await handle`: resumes in the pass the routine ends, at once if it already has.
  bool await_ready() const { return !IsRunning(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::ArmWait(*h.promise().state, WaitSpec{WaitKind::Routine, 0, {}, state_});
  }
  void await_resume() const {}

 private:
  std::shared_ptr<RoutineState> state_;
};

// Coroutine return type: `Routine Pulse() { co_await Wait::Seconds(0.5f); ... }`. Started by
// Component::StartRoutine, which runs the body to its first co_await at once.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;
    std::exception_ptr exception;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// An awaitable wait; see namespace Wait.
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::ArmWait(*h.promise().state, spec);
  }
  void await_resume() const noexcept {}
};

// Every wait suspends, zero-second and frame waits included.
namespace Wait {
WaitAwaiter Frame();
WaitAwaiter Seconds(float seconds);          // scaled time; never resumes at time scale 0
WaitAwaiter SecondsRealtime(float seconds);  // unscaled time
WaitAwaiter Until(std::function<bool()> predicate);  // checked from the next frame on
WaitAwaiter While(std::function<bool()> predicate);
WaitAwaiter EndOfFrame();
WaitAwaiter FixedStep();
RoutineHandle For(RoutineHandle routine);
}  // namespace Wait

}  // namespace engine
