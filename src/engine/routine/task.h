// Task<T>: an awaitable result not tied to a host. A task coroutine starts at once and runs until
// its first wait; whoever co_awaits it resumes (in the task phase) when it completes, and an
// exception thrown inside is rethrown to the awaiter. A caller that does not await says so with
// Detach(); the frame belongs to the scheduler either way. TaskSource<T> completes a task by hand
// (callbacks of the platform layers).
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

namespace detail {
void ReportUnobservedTaskError(const std::exception_ptr& e);

template <class T>
struct TaskResult {
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
  bool done = false;
  bool observed = false;
  std::optional<Stored> value;
  std::exception_ptr error;
  std::vector<Waiter> waiters;
  ~TaskResult() {
    if (error && !observed) ReportUnobservedTaskError(error);
  }
  void Complete() {
    done = true;
    auto waiting = std::move(waiters);
    waiters.clear();
    // With no runtime there is no awaiter left to resume: their frames ended with it.
    if (!Runtime::Exists()) return;
    for (auto& w : waiting) Sched().AddReady(std::move(w));
  }
};

template <class T, class Derived>
struct TaskPromiseBase {
  CoState* co = nullptr;
  std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();

  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<Derived> h) noexcept {
      auto& p = h.promise();
      p.result->Complete();
      CoState* co = p.co;
      co->finished = true;
      // Completed without ever waiting: nobody will settle it, so end the frame here.
      if (co->running == 0) Sched().ReleaseTask(co);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { result->error = std::current_exception(); }
  void Adopt(std::coroutine_handle<Derived> h) {
    auto state = std::make_shared<CoState>();
    state->root = h;
    co = state.get();
    Sched().AdoptTask(std::move(state));
  }
};

// What every task handle does, whatever its value type.
template <class T>
class TaskHandle {
 public:
  using Result = TaskResult<T>;

  bool valid() const { return _r != nullptr; }
  bool IsDone() const { return _r && _r->done; }
  bool IsFaulted() const { return _r && _r->error; }
  // Lets the task run on with nobody awaiting it: this handle lets go of it, and an exception it
  // ends with is logged instead of rethrown.
  void Detach() { _r.reset(); }

  bool await_ready() const noexcept { return !_r || _r->done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    _r->waiters.push_back(WaiterOf(h));
  }

 protected:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<Result> r) : _r(std::move(r)) {}
  // Marks the outcome seen; rethrows its exception.
  void Observe() const {
    if (!IsDone()) throw std::logic_error("Task::Get on a task that has not completed");
    _r->observed = true;
    if (_r->error) std::rethrow_exception(_r->error);
  }

  std::shared_ptr<Result> _r;
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task : public detail::TaskHandle<T> {
 public:
  using Result = detail::TaskResult<T>;

  struct promise_type : detail::TaskPromiseBase<T, promise_type> {
    Task get_return_object() {
      this->Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->result);
    }
    template <class V>
    void return_value(V&& v) {
      this->result->value.emplace(std::forward<V>(v));
    }
  };

  Task() = default;
  explicit Task(std::shared_ptr<Result> r) : detail::TaskHandle<T>(std::move(r)) {}
  static Task FromResult(T v) {
    auto r = std::make_shared<Result>();
    r->value.emplace(std::move(v));
    r->done = true;
    return Task(r);
  }

  // The value of a completed task; rethrows its exception.
  T& Get() const {
    this->Observe();
    return *this->_r->value;
  }
  T await_resume() const { return Get(); }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskHandle<void> {
 public:
  struct promise_type : detail::TaskPromiseBase<void, promise_type> {
    Task get_return_object() {
      this->Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->result);
    }
    void return_void() { this->result->value.emplace(true); }
  };

  Task() = default;
  explicit Task(std::shared_ptr<Result> r) : TaskHandle(std::move(r)) {}
  static Task Completed() {
    auto r = std::make_shared<Result>();
    r->value.emplace(true);
    r->done = true;
    return Task(r);
  }

  // Rethrows the exception of a completed task.
  void Get() const { Observe(); }
  void await_resume() const { Get(); }
};

// Completes a Task by hand.
template <class T = void>
class TaskSource {
 public:
  Task<T> task() const { return Task<T>(_r); }
  bool done() const { return _r->done; }
  template <class... V>
  void SetResult(V&&... v) {
    if (_r->done) return;
    if constexpr (std::is_void_v<T>)
      _r->value.emplace(true);
    else
      _r->value.emplace(std::forward<V>(v)...);
    _r->Complete();
  }
  void SetException(std::exception_ptr e) {
    if (_r->done) return;
    _r->error = std::move(e);
    _r->Complete();
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> _r = std::make_shared<detail::TaskResult<T>>();
};

// Completes after `ms` milliseconds of virtual time.
Task<> Delay(int ms);

}  // namespace engine
