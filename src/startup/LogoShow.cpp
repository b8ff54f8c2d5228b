#include "startup/LogoShow.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "ui/tools/GameState.h"

float AlphaCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Two keys at the same time would divide by zero, so the later value is taken. Between keys
    // (0, 0) and (2, 1), t = 0.5 gives 0.25.
    if (t <= b.time) return b.time > a.time ? a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time) : b.value;
  }
  return keys.back().value;
}

float AlphaCurve::HeldUntil(float t) const {
  const float value = Evaluate(t);
  float end = t;
  for (const Key& k : keys) {
    if (k.time <= t) continue;
    if (k.value != value) return end;  // the line towards this key leaves the value
    end = k.time;
  }
  return std::numeric_limits<float>::infinity();
}

void LogoShow::Awake() { _showTime = _alphaCurve.LastKeyTime(); }

void LogoShow::HideChain() {
  for (LogoShow* logo = this; logo; logo = logo->_next) logo->node()->SetActive(false);
}

void LogoShow::SetChainSkippable(bool skippable) {
  for (LogoShow* logo = this; logo; logo = logo->_next) logo->_skippable = skippable;
}

namespace {
// Notes a key pressed while it lives.
class KeyWatch {
 public:
  explicit KeyWatch(bool watch) : _id(watch ? engine::Keyboard::onKeyDown().Add([this](engine::Key) { pressed = true; }) : 0) {}
  ~KeyWatch() {
    if (_id) engine::Keyboard::onKeyDown().Remove(_id);
  }
  KeyWatch(const KeyWatch&) = delete;
  KeyWatch& operator=(const KeyWatch&) = delete;
  bool pressed = false;

 private:
  int _id;
};
}  // namespace

engine::Routine LogoShow::Show() {
  KeyWatch keys(_skippable);
  const auto skipAsked = [this, &keys] {
    return _skippable && (keys.pressed || engine::EventSystem::pointerDownThisFrame());
  };
  float t = 0;
  do {
    GameState::PlayLogoEnd = false;
    if (_canvas) _canvas->alpha = _alphaCurve.Evaluate(t);
    // While the alpha holds, a timer (that a key or a tap cuts short) instead of frame after frame:
    // the window sleeps through the hold and wakes in time for what follows it.
    const float holdEnd = std::min(_alphaCurve.HeldUntil(t), _showTime);
    if (holdEnd > t) {
      const double from = engine::Time::time;
      co_await engine::Wait::SecondsOrInput(holdEnd - t, skipAsked);
      co_await engine::Wait::EndOfFrame();
      const float waited = static_cast<float>(engine::Time::time - from);
      // Woken by the time, not by a key or a tap: the hold is over, whatever the rounding says.
      t = waited + 1e-5f >= holdEnd - t ? std::max(holdEnd, t + waited) : t + waited;
    } else {
      co_await engine::Wait::EndOfFrame();
      t += engine::Time::deltaTime;
    }
    if (skipAsked()) {
      GameState::PlayLogoEnd = true;  // the rest of the chain is skipped with this logo
      co_return;
    }
  } while (t < _showTime);
  // The logo keeps the alpha of its last frame.
  if (!_next)
    GameState::PlayLogoEnd = true;
  else
    StartRoutine(_next->Show());  // hosted here, not waited for
}
