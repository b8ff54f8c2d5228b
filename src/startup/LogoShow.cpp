/*
 * Evaluates a logo's alpha curve and plays it by elapsed frame time, passing on to the next logo
 * at the end.
 */
#include "startup/LogoShow.h"

#include "engine/core/time.h"
#include "engine/widgets/controls.h"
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

void LogoShow::Awake() { _showTime = _alphaCurve.LastKeyTime(); }

engine::Routine LogoShow::Show() {
  float t = 0;
  // The test comes last, so even a zero show time gets one frame.
  do {
    GameState::PlayLogoEnd = false;
    if (_canvas) _canvas->alpha = _alphaCurve.Evaluate(t);
    co_await engine::Wait::EndOfFrame();
    t += engine::Time::deltaTime;
  } while (t < _showTime);
  // The logo keeps the alpha of its last frame.
  if (!_next)
    GameState::PlayLogoEnd = true;
  else
    StartRoutine(_next->Show());  // hosted here, not waited for
}
