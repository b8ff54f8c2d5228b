#include "audio/设置界面.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/graphic.h"
#include "ui/effects/CurveAnimation.h"

namespace {
// The steps' float sum may land a hair under 1; that must not cost an extra step.
constexpr float kDone = 1 - 1e-4f;
}  // namespace

void 设置界面::出现使用() {
  StopAllRoutines();
  if (位置) 位置->node()->rect().SetLocalPosition(位置记录[0]);
  SetBackgroundAlpha(0);
  node()->SetActive(true);
  StartRoutine(出现());
}

void 设置界面::消失使用() {
  if (!isActiveAndEnabled()) return;
  StopAllRoutines();
  StartRoutine(消失());
}

engine::Routine 设置界面::出现() {
  Move(位置记录[0], 位置记录[1]);
  co_await Fade(true);
  ShowCloseAction(true);
}

engine::Routine 设置界面::消失() {
  Move(位置 ? 位置->node()->rect().localPosition() : 位置记录[2], 位置记录[2]);
  co_await Fade(false);
  ShowCloseAction(false);
  node()->SetActive(false);
}

engine::Routine 设置界面::Fade(bool appearing) {
  const float duration = 位置 ? 位置->单次时间 : 0;
  float t = 0;
  while (t < kDone && duration > 0) {
    co_await engine::Wait::FixedStep();
    t += engine::Time::fixedDeltaTime / duration;
    SetBackgroundAlpha(appearing ? std::min(t, 1.0f) : std::max(0.0f, 1 - t));
  }
  SetBackgroundAlpha(appearing ? 1 : 0);
}

void 设置界面::Move(engine::Vec3 from, engine::Vec3 to) {
  if (!位置) return;
  位置->初始位置 = from;
  位置->结束位置 = to;
  // Off and on again: a move still under way starts over from the new start.
  位置->SetEnabled(false);
  位置->SetEnabled(true);
  if (!位置->playing) 位置->Play();
}

void 设置界面::SetBackgroundAlpha(float alpha) {
  if (背景板) 背景板->color = engine::Color::White().WithAlpha(alpha);
}
