#include "ui/effects/CurveAnimation.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/graphic.h"

void CurveAnimation::Play() {
  if (playing) return;
  StartRoutine(Run());
}

void CurveAnimation::Stop() {
  playing = false;
  StopAllRoutines();
}

void CurveAnimation::OnEnable() {
  if (激活时运行) Play();
}

void CurveAnimation::OnDisable() { Stop(); }

void CurveAnimation::ApplyAt(float progress) { Apply(engine::Clamp01(动画曲线(progress))); }

void CurveAnimation::ResetToStart() {
  playing = false;
  ApplyAt(0);
}

// Progress in the run-once and loop modes is the step count times the step's share of a pass, so
// fifty steps of 0.02 s make exactly 1 instead of drifting below it; a 1 s pass takes 50 steps.
engine::Routine CurveAnimation::Run() {
  playing = true;
  if (开始延迟 > 0) co_await engine::Wait::Seconds(engine::Time::PresentationWait(开始延迟));
  auto share = [this] { return engine::Time::Presented(engine::Time::fixedDeltaTime) / 单次时间; };
  const 循环类型 mode = 类型;
  if (engine::Time::reducedMotion && Moves()) {
    ApplyAt(mode == 循环类型::执行一次 ? 1 : 0);
    if (mode != 循环类型::执行一次) co_return;  // holds still until stopped
    co_await engine::Wait::FixedStep();
    if (playing) ApplyAt(1);  // where the move ends now, had it been changed since
    EndOnce();
  } else if (mode == 循环类型::执行一次) {
    float last = 0;
    for (int steps = 0; steps * share() <= 1 && playing; ++steps) {
      last = steps * share();
      ApplyAt(last);
      co_await engine::Wait::FixedStep();
    }
    // A pass whose length is not a whole number of steps still ends on its end value.
    if (playing && last < 1) ApplyAt(1);
    EndOnce();
  } else if (mode == 循环类型::普通循环) {
    int steps = 0;
    while (playing) {
      ApplyAt(steps * share());
      co_await engine::Wait::FixedStep();
      if (++steps * share() >= 1) {
        steps = 0;
        结束执行();
      }
    }
  } else {
    float p = 0;
    bool forwards = true;
    while (playing) {
      ApplyAt(p);
      co_await engine::Wait::FixedStep();
      p += (forwards ? 1 : -1) * share();
      if (p >= 1) forwards = false;
      if (p <= 0) forwards = true;
    }
  }
}

void 物体位置变化::Apply(float factor) { node()->rect().SetLocalPosition(engine::Lerp(初始位置, 结束位置, factor)); }

void 物体位置变化::EndOnce() {
  SetEnabled(false);
  结束执行();
}

void 物体大小变化::Apply(float factor) { node()->rect().localScale = engine::Lerp(初始大小, 结束大小, factor); }

void 物体大小变化::EndOnce() {
  node()->rect().localScale = 结束大小;
  结束执行();
  SetEnabled(false);
}

void 物体角度变化::Apply(float factor) { node()->rect().localEulerAngles = engine::Lerp(初始角度, 结束角度, factor); }

void 物体角度变化::EndOnce() {
  结束执行();
  SetEnabled(false);
}

void 颜色变化::Apply(float factor) {
  if (auto* graphic = node()->GetComponent<engine::Graphic>()) graphic->color = engine::Lerp(初始颜色, 结束颜色, factor);
}

void 颜色变化::EndOnce() { 结束执行(); }

void 颜色变化::ResetToBegain() {
  Stop();
  ApplyAt(0);
}
