#include "engine/routine/scheduler.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/platform/debug_log.h"
#include "engine/routine/task.h"

namespace engine {

CoState::~CoState() {
  if (root) root.destroy();
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::AddTimer(double wakeTime, Waiter w) { _timers.push({wakeTime, _seq++, std::move(w)}); }

double Scheduler::nextTimer() const {
  double next = _timers.empty() ? std::numeric_limits<double>::infinity() : _timers.top().wake;
  for (const TimerOrInput& t : _timerOrInput) next = std::min(next, t.wake);
  return next;
}

void Scheduler::AddNextFrame(Waiter w) { _nextFrame.push_back({Time::frameCount, std::move(w)}); }

void Scheduler::Start(const std::shared_ptr<CoState>& co) {
  ++co->running;
  co->root.resume();
  --co->running;
  Settle(co);
}

void Scheduler::Resume(const Waiter& w) {
  auto co = w.co.lock();
  if (!co || !co->alive || co->finished) return;
  ++co->running;
  w.handle.resume();
  --co->running;
  Settle(co);
}

void Scheduler::Settle(const std::shared_ptr<CoState>& co) {
  if (co->running > 0 || (co->alive && !co->finished)) return;
  if (co->error && co->host) {
    try {
      std::rethrow_exception(co->error);
    } catch (const std::exception& e) {
      DebugLog::Error(std::string("routine ended by an error: ") + e.what());
    } catch (...) {
      DebugLog::Error("routine ended by an unknown error");
    }
    co->error = nullptr;
  }
  if (co->host)
    co->host->ReleaseRoutine(co.get());
  else
    ReleaseTask(co.get());
  // `co` (held by the caller) is the last owner now: the frame goes when it goes.
}

void Scheduler::ReleaseTask(CoState* co) {
  auto it = _tasks.find(co);
  if (it == _tasks.end()) return;
  auto keep = std::move(it->second);
  _tasks.erase(it);
  // A task that finished inside its own final suspension may be destroyed right here.
}

void Scheduler::Drain(std::vector<Waiter>& list, Scheduler& s) {
  if (list.empty()) return;
  std::vector<Waiter> now;
  now.swap(list);  // waits added while resuming belong to the next round
  for (auto& w : now) s.Resume(w);
}

void Scheduler::RunTimersAndFrameWaits(double now) {
  // Everything due is taken out before any of it resumes: a zero wait a resumed routine adds now
  // lands in the heap and resumes next frame.
  std::vector<Waiter> due;
  while (!_timers.empty() && _timers.top().wake <= now + 1e-6) {
    due.push_back(_timers.top().w);
    _timers.pop();
  }
  for (auto& w : due) Resume(w);
  if (!_nextFrame.empty()) {
    // A wait that began earlier in this frame (in an Update, say) belongs to the next one.
    std::vector<NextFrame> waits, later;
    waits.swap(_nextFrame);
    for (auto& n : waits)
      if (n.addedIn < Time::frameCount)
        Resume(n.w);
      else
        later.push_back(std::move(n));
    // Older waits first, then those the resumed routines just added.
    later.insert(later.end(), std::make_move_iterator(_nextFrame.begin()), std::make_move_iterator(_nextFrame.end()));
    _nextFrame = std::move(later);
  }
  if (!_until.empty()) {
    std::vector<Until> checks;
    checks.swap(_until);
    for (auto& u : checks) {
      auto co = u.w.co.lock();
      if (!co || !co->alive) continue;
      if (u.pred())
        Resume(u.w);
      else
        _until.push_back(std::move(u));
    }
  }
  if (!_timerOrInput.empty()) {
    std::vector<TimerOrInput> checks;
    checks.swap(_timerOrInput);
    for (auto& t : checks) {
      auto co = t.w.co.lock();
      if (!co || !co->alive) continue;  // its condition may refer to the ended routine's frame
      if (t.wake <= now + 1e-6 || t.input())
        Resume(t.w);
      else
        _timerOrInput.push_back(std::move(t));
    }
  }
}

void Scheduler::RunFixedStep() { Drain(_fixedStep, *this); }

void Scheduler::RunReady() {
  // Completions may complete further tasks; run until quiet.
  while (!_ready.empty()) Drain(_ready, *this);
}

void Scheduler::RunEndOfFrame() { Drain(_endOfFrame, *this); }

void Scheduler::Clear() {
  _timers = {};
  _nextFrame.clear();
  _fixedStep.clear();
  _endOfFrame.clear();
  _ready.clear();
  _until.clear();
  _timerOrInput.clear();
  // Destroying a frame may release others; take them out first.
  auto tasks = std::move(_tasks);
  _tasks.clear();
  for (auto& [ptr, co] : tasks) co->alive = false;
  tasks.clear();
}

namespace detail {
void ReportUnobservedTaskError(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    DebugLog::Error(std::string("task failed and nobody awaited it: ") + ex.what());
  } catch (...) {
    DebugLog::Error("task failed and nobody awaited it");
  }
}
}  // namespace detail

Task<> Delay(int ms) { co_await Wait::Seconds(ms / 1000.0); }

}  // namespace engine
