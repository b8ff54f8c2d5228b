// Scheduler: where suspended routines and tasks wait. Time waits sit in a timer heap, so a frame
// with nothing due costs a comparison; the other waits are lists drained in their frame phase.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Shared state of one running coroutine chain (a routine with its nested routines, or a task).
struct CoState : std::enable_shared_from_this<CoState> {
  ~CoState();
  std::coroutine_handle<> root;  // owned; destroyed with the state
  Component* host = nullptr;     // the hosting component of a routine; none for a task
  bool alive = true;             // false once stopped
  bool finished = false;
  int running = 0;               // resumptions on the stack right now
  std::exception_ptr error;      // what ended a routine
};

struct Waiter {
  std::weak_ptr<CoState> co;
  std::coroutine_handle<> handle;
};

class Scheduler {
 public:
  ~Scheduler();

  void AddTimer(double wakeTime, Waiter w);
  // Resumed in the routine phase of the frame after the current one (even when added mid-frame).
  void AddNextFrame(Waiter w);
  void AddFixedStep(Waiter w) { _fixedStep.push_back(std::move(w)); }
  void AddEndOfFrame(Waiter w) { _endOfFrame.push_back(std::move(w)); }
  void AddUntil(std::function<bool()> pred, Waiter w) { _until.push_back({std::move(pred), std::move(w)}); }
  // A timer that `input` cuts short: it counts as a timer, not a frame wait, so the window may
  // sleep until it; `input` is asked on every frame that comes (an input event wakes the window).
  void AddTimerOrInput(double wakeTime, std::function<bool()> input, Waiter w) {
    _timerOrInput.push_back({wakeTime, std::move(input), std::move(w)});
  }
  // Resumed in the task phase of this frame.
  void AddReady(Waiter w) { _ready.push_back(std::move(w)); }

  // Resumes a waiter if its chain still runs, then settles the chain (ends finished routines/tasks).
  void Resume(const Waiter& w);
  // Runs a freshly started chain until its first wait.
  void Start(const std::shared_ptr<CoState>& co);

  void RunTimersAndFrameWaits(double now);
  void RunFixedStep();
  void RunReady();
  void RunEndOfFrame();

  void AdoptTask(std::shared_ptr<CoState> co) { _tasks.emplace(co.get(), std::move(co)); }
  void ReleaseTask(CoState* co);
  size_t waitingTasks() const { return _tasks.size(); }
  size_t pendingTimers() const { return _timers.size(); }
  // Whether a wait is resumed frame by frame: the next frame, a physics step, the end of a frame,
  // a condition, or a completed task's continuation.
  bool hasFrameWaits() const {
    return !_nextFrame.empty() || !_fixedStep.empty() || !_endOfFrame.empty() || !_until.empty() || !_ready.empty();
  }
  // Virtual time the earliest timer (input-cut ones included) wakes at; infinity without one.
  double nextTimer() const;
  // Destroys every waiting task and forgets all waits.
  void Clear();

 private:
  void Settle(const std::shared_ptr<CoState>& co);
  static void Drain(std::vector<Waiter>& list, Scheduler& s);

  struct Timer {
    double wake;
    unsigned long seq;
    Waiter w;
    bool operator>(const Timer& o) const { return wake != o.wake ? wake > o.wake : seq > o.seq; }
  };
  struct Until {
    std::function<bool()> pred;
    Waiter w;
  };
  std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>> _timers;
  unsigned long _seq = 0;
  struct NextFrame {
    long addedIn;  // Time::frameCount when it began to wait
    Waiter w;
  };
  std::vector<NextFrame> _nextFrame;
  std::vector<Waiter> _fixedStep, _endOfFrame, _ready;
  std::vector<Until> _until;
  struct TimerOrInput {
    double wake;
    std::function<bool()> input;
    Waiter w;
  };
  std::vector<TimerOrInput> _timerOrInput;
  std::unordered_map<CoState*, std::shared_ptr<CoState>> _tasks;
};

}  // namespace engine
