// Inside of the tween module (not for callers): the state behind a Tween handle, the value tween
// and the sequence timeline. A state is moved to a time since its start (delay included) with Goto.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenState {
 public:
  explicit TweenState(const Object* target = nullptr);
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // Moves to `elapsed` seconds after the start: begins once the delay is over, completes at the end.
  void Goto(double elapsed);
  // Jumps to the end (complete) or stops where it is; either way the completion task completes.
  void Kill(bool complete);
  // Stops silently: no callbacks, the completion task completes.
  void Stop();
  // Back to not started, so the start value is read again (a tween handed to a sequence).
  virtual void Restart();
  virtual void KillTied(const Object* target, bool complete);
  bool TiedTo(const Object* target) const;

  virtual double Duration() const = 0;
  bool finished() const { return _phase == Phase::Completed || _phase == Phase::Killed; }
  bool completed() const { return _phase == Phase::Completed; }
  Task<> completion() const { return _done.task(); }

  Ease ease;
  double delay = 0;
  double startTime;     // Time::time when made; a top-level tween runs from here
  bool nested = false;  // owned by a sequence
  std::vector<std::function<void()>> onComplete;

 protected:
  // Reads the start value.
  virtual void Begin() {}
  // Shows the state `local` seconds after the delay (0..Duration()).
  virtual void Render(double local) = 0;
  virtual void StopChildren() {}

 private:
  enum class Phase { Waiting, Running, Completed, Killed };
  bool targetAlive() const;
  void Finish();

  Phase _phase = Phase::Waiting;
  std::weak_ptr<LifeToken> _target;
  bool _hasTarget = false;
  TaskSource<> _done;
};

// A value of type T (float, Vec2, Vec3, Color: anything with Lerp) moved from its start to `end`.
template <class T>
class ValueTween final : public TweenState {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds,
             const Object* target)
      : TweenState(target), _get(std::move(getter)), _set(std::move(setter)), _end(end),
        _seconds(seconds > 0 ? seconds : 0) {}
  double Duration() const override { return _seconds; }

 protected:
  void Begin() override { _start = _get(); }
  void Render(double local) override {
    const float t = _seconds > 0 ? static_cast<float>(local / _seconds) : 1.0f;
    _set(t >= 1 ? _end : Lerp(_start, _end, Evaluate(ease, t)));
  }

 private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _start{};
  T _end;
  double _seconds;
};

class SequenceState final : public TweenState {
 public:
  void Append(std::shared_ptr<TweenState> child);
  void Join(std::shared_ptr<TweenState> child);
  void AppendInterval(double seconds);
  void AppendCallback(std::function<void()> fn);
  double Duration() const override { return _end; }
  void Restart() override;
  void KillTied(const Object* target, bool complete) override;

 protected:
  void Render(double local) override;
  void StopChildren() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenState> tween;  // or a callback
    std::function<void()> callback;
    bool fired;
  };
  void Add(std::shared_ptr<TweenState> child, double at);

  std::vector<Item> _items;  // in time order
  double _end = 0;           // where the next Append goes
  double _last = 0;          // where the next Join goes
};

namespace tween::detail {
// Adds a new state to the running tweens (installing the tween phase on first use).
void Register(const std::shared_ptr<TweenState>& s);

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds, const Object* target) {
  auto s = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, seconds, target);
  Register(s);
  return Tween(std::move(s));
}
}  // namespace tween::detail

}  // namespace engine
