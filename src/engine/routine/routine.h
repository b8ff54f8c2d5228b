// Routine: a coroutine hosted by a component (Component::StartRoutine). It ends when it returns,
// when stopped, or when its host's node is deactivated. Inside, co_await a Wait::…, another
// Routine (nested: resumes when it completes, its exception passes up) or a Task.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"

namespace engine {

namespace detail {
// Waiter for the coroutine behind handle h (a routine or a task promise).
template <class P>
Waiter WaiterOf(std::coroutine_handle<P> h) {
  return {h.promise().co->weak_from_this(), h};
}
inline Scheduler& Sched() { return Runtime::Current().scheduler(); }

// A wait that puts its routine on one of the scheduler's lists.
template <void (Scheduler::*Add)(Waiter)>
struct ListWait {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    (Sched().*Add)(WaiterOf(h));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    CoState* co = nullptr;
    std::coroutine_handle<> parent;  // set when awaited by another coroutine
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.parent) return p.parent;
        p.co->finished = true;
        p.co->error = p.error;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  ~Routine() {
    if (_h) _h.destroy();
  }

  // Hands the frame over (Component::StartRoutine takes it).
  Handle Release() { return std::exchange(_h, {}); }

  // Awaited from another coroutine: runs nested on the caller's chain.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
    _h.promise().co = caller.promise().co;
    _h.promise().parent = caller;
    return _h;
  }
  void await_resume() {
    if (_h && _h.promise().error) std::rethrow_exception(_h.promise().error);
  }

 private:
  explicit Routine(Handle h) : _h(h) {}
  Handle _h;
};

namespace Wait {

// Resumes on the first frame whose time is at least `seconds` later.
struct Seconds {
  constexpr Seconds(double s) noexcept : seconds(s) {}  // a constructor, so Seconds(x) works on clang 14
  double seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::Sched().AddTimer(Time::time + seconds, detail::WaiterOf(h));
  }
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame : detail::ListWait<&Scheduler::AddNextFrame> {};

// Resumes right after the next physics step.
struct FixedStep : detail::ListWait<&Scheduler::AddFixedStep> {};

// Resumes after this frame was drawn.
struct EndOfFrame : detail::ListWait<&Scheduler::AddEndOfFrame> {};

// Resumes on the first frame whose time is at least `seconds` later, or earlier on the first frame
// where input() holds. Unlike Until it lets the window sleep till the time is up, so input() must
// change only with what wakes it: a key or a pointer event of that frame.
struct SecondsOrInput {
  SecondsOrInput(double s, std::function<bool()> i) : seconds(s), input(std::move(i)) {}
  double seconds;
  std::function<bool()> input;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::Sched().AddTimerOrInput(Time::time + seconds, input, detail::WaiterOf(h));
  }
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the first frame where pred() holds (at once if it holds now).
struct Until {
  Until(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::Sched().AddUntil(pred, detail::WaiterOf(h));
  }
  void await_resume() const noexcept {}
};

}  // namespace Wait

}  // namespace engine
