/*
 * Runs tweens on the frame clock. Making a tween puts its shared state in one registry, and a hook
 * in the runtime's tween phase steps that list, passing Goto the time since each state was made.
 * Goto takes a state from waiting through running to its end, calling Begin when the delay is over
 * and Render on each step. A sequence is a state too: its Render calls Goto on its children with
 * its own time, so children are marked nested and leave the registry.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/debug_log.h"
#include "engine/tween/tween_state.h"

namespace engine {

namespace {

// Same slack the scheduler gives timers: a tween of 0.4 s at 60 fps ends on frame 24, not 25.
constexpr double kEpsilon = 1e-6;

// Owned by the runtime's hook: when the runtime goes, its tweens go with it.
struct HookToken {
  HookToken() = default;
  // Not copyable because the destructor empties the registry: a stray copy going out of scope
  // would drop the running tweens.
  HookToken(const HookToken&) = delete;
  HookToken& operator=(const HookToken&) = delete;
  ~HookToken();
};

// The top-level tweens of the current runtime.
struct Registry {
  // Shared ownership here keeps a tween running after its caller has let go of the handle.
  std::vector<std::shared_ptr<TweenState>> running;
  std::weak_ptr<HookToken> hook;
};

Registry& registry() {
  static Registry r;
  return r;
}

HookToken::~HookToken() {
  auto gone = std::move(registry().running);
  registry().running.clear();
}

void RunCallback(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    DebugLog::Error(std::string("tween callback failed: ") + e.what());
  }
}

// Steps every top-level tween to the frame's time; tweens made meanwhile start next frame.
void StepAll() {
  auto& r = registry();
  // Callbacks may register new tweens, which would invalidate iteration over the live list; the
  // copy also keeps each state alive during its step.
  const auto snapshot = r.running;
  for (const auto& s : snapshot)
    if (!s->nested) s->Goto(Time::time - s->startTime);
  std::erase_if(r.running, [](const auto& s) { return s->nested || s->finished(); });
}

void EnsureInstalled() {
  if (Runtime::Exists()) tween::Install(Runtime::Current());
}

}  // namespace

// --- TweenState ---

TweenState::TweenState(const Object* target) : ease(tween::defaultEase), startTime(Time::time) {
  if (target) {
    _target = target->lifeToken();
    // Kept apart from _target because an expired token looks the same as one that was never set.
    _hasTarget = true;
  }
}

bool TweenState::targetAlive() const {
  if (!_hasTarget) return true;
  auto life = _target.lock();
  return life && life->alive;
}

bool TweenState::TiedTo(const Object* target) const {
  if (!_hasTarget || !target) return false;
  auto other = target->lifeToken();
  // Neither pointer ordering before the other means they share one control block, so this still
  // works after _target has expired.
  return !_target.owner_before(other) && !other.owner_before(_target);
}

void TweenState::Goto(double elapsed) {
  if (finished()) return;
  if (!targetAlive()) {
    Stop();
    return;
  }
  if (elapsed < delay - kEpsilon) return;
  if (_phase == Phase::Waiting) {
    _phase = Phase::Running;
    Begin();
  }
  // With a delay of 0.5 and a length of 0.4, elapsed 0.7 gives local 0.2, and 0.9 gives 0.4, the
  // end. The max absorbs the slack, which can let a tween begin slightly before its delay is over.
  const double local = std::max(0.0, elapsed - delay);
  const double length = Duration();
  if (local >= length - kEpsilon) {
    // Renders at the exact length, not at local, so a long frame still lands on the end value.
    Render(length);
    if (finished()) return;  // a callback inside killed it
    Finish();
  } else {
    Render(local);
  }
}

void TweenState::Finish() {
  // Set before the callbacks run: a Kill from inside one then returns at once, and OnComplete adds
  // nothing to the list being walked. The completion task comes last, so awaiters resume after the
  // callbacks.
  _phase = Phase::Completed;
  for (auto& fn : onComplete) RunCallback(fn);
  onComplete.clear();
  _done.SetResult();
}

void TweenState::Stop() {
  if (finished()) return;
  _phase = Phase::Killed;
  onComplete.clear();
  StopChildren();
  _done.SetResult();
}

void TweenState::Kill(bool complete) {
  if (finished()) return;
  if (complete && targetAlive())
    Goto(delay + Duration());
  else
    Stop();
}

void TweenState::Restart() {
  // A finished tween stays finished, since its callbacks and completion task are spent.
  if (_phase == Phase::Running) _phase = Phase::Waiting;
}

void TweenState::KillTied(const Object* target, bool complete) {
  if (TiedTo(target)) Kill(complete);
}

// --- SequenceState ---

void SequenceState::Add(std::shared_ptr<TweenState> child, double at) {
  child->nested = true;
  child->Restart();
  // The length is read here, once; changing the child's delay later does not move _end.
  const double end = at + child->delay + child->Duration();
  _items.push_back({at, std::move(child), {}, false});
  // A joined child may be shorter than the step beside it: joining 0.4 s to a 1 s tween leaves
  // _end at 1, joining 1.5 s moves it to 1.5.
  _end = std::max(_end, end);
}

void SequenceState::Append(std::shared_ptr<TweenState> child) {
  // Must be saved before Add moves _end. After appending 1 s and then 2 s, _last is 1 and _end is
  // 3, so a Join starts at 1.
  _last = _end;
  Add(std::move(child), _end);
}

void SequenceState::Join(std::shared_ptr<TweenState> child) { Add(std::move(child), _last); }

void SequenceState::AppendInterval(double seconds) {
  _last = _end;
  _end += std::max(0.0, seconds);
}

void SequenceState::AppendCallback(std::function<void()> fn) {
  _last = _end;
  _items.push_back({_end, nullptr, std::move(fn), false});
}

void SequenceState::Render(double local) {
  const double length = Duration();
  // The sequence's ease bends its whole timeline: with InQuad over 2 s, local 1 becomes 0.25 * 2 =
  // 0.5. A zero length skips the division.
  const double t = length > 0 ? Evaluate(ease, static_cast<float>(local / length)) * length : local;
  // Items are in time order; stepping by index keeps working when a callback appends more.
  for (size_t i = 0; i < _items.size() && !finished(); ++i) {
    Item& item = _items[i];
    if (t < item.at - kEpsilon) break;
    if (item.tween) {
      item.tween->Goto(t - item.at);
    } else if (!item.fired) {
      item.fired = true;
      RunCallback(item.callback);
    }
  }
}

void SequenceState::StopChildren() {
  for (auto& item : _items)
    if (item.tween) item.tween->Stop();
}

void SequenceState::Restart() {
  TweenState::Restart();
  for (auto& item : _items) {
    item.fired = false;
    if (item.tween) item.tween->Restart();
  }
}

void SequenceState::KillTied(const Object* target, bool complete) {
  // Sequences are made without a target, so the matches come from the children; killing one leaves
  // the timing of the others unchanged.
  TweenState::KillTied(target, complete);
  for (auto& item : _items)
    if (item.tween) item.tween->KillTied(target, complete);
}

// --- Tween handle ---

Tween& Tween::SetEase(Ease e) {
  // Ease is read at each render, so a change in mid-run can make the value jump.
  if (_s) _s->ease = e;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (_s) _s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (_s && fn && !_s->finished()) _s->onComplete.push_back(std::move(fn));
  return *this;
}

void Tween::Kill(bool complete) {
  if (_s) _s->Kill(complete);
}

bool Tween::IsActive() const { return _s && !_s->finished(); }

bool Tween::IsComplete() const { return !_s || _s->completed(); }

Task<> Tween::completion() const { return _s ? _s->completion() : Task<>::Completed(); }

// --- Sequence ---

Sequence::Sequence() {
  auto s = std::make_shared<SequenceState>();
  s->ease = Ease::Linear;
  // Registered while still empty: steps need adding before the next tween phase, because a
  // timeline of length 0 finishes on its first step.
  tween::detail::Register(s);
  _t = Tween(std::move(s));
}

SequenceState& Sequence::state() const { return static_cast<SequenceState&>(*_t.state()); }

Sequence& Sequence::Append(Tween t) {
  if (t.state()) state().Append(t.state());
  return *this;
}

Sequence& Sequence::Join(Tween t) {
  if (t.state()) state().Join(t.state());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  state().AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (fn) state().AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
  _t.OnComplete(std::move(fn));
  return *this;
}

// --- registry ---

namespace tween {

void Install(Runtime& runtime) {
  auto& r = registry();
  if (!r.hook.expired()) return;
  r.running.clear();  // made while no runtime was there: they could never run
  auto token = std::make_shared<HookToken>();
  r.hook = token;
  // After Install returns, the hook's capture holds the only strong reference, so destroying the
  // hook empties the registry and lets the next runtime install its own.
  runtime.AddHook(FramePhase::Tweens, [token] { StepAll(); });
}

void Kill(const Object* target, bool complete) {
  if (!target) return;
  const auto snapshot = registry().running;
  for (const auto& s : snapshot) s->KillTied(target, complete);
}

int activeCount() {
  return static_cast<int>(std::count_if(registry().running.begin(), registry().running.end(),
                                        [](const auto& s) { return !s->nested && !s->finished(); }));
}

namespace detail {
void Register(const std::shared_ptr<TweenState>& s) {
  // Has to come before the push: a first Install clears the list and would drop the new tween.
  EnsureInstalled();
  registry().running.push_back(s);
}
}  // namespace detail

}  // namespace tween

}  // namespace engine
