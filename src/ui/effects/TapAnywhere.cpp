/*
 * Enabling restarts the countdown, and each frame lowers it before testing the tap, so with no
 * delay even the first frame's tap counts.
 */
#include "ui/effects/TapAnywhere.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/event_system.h"

void TapAnywhere::OnEnable() { t = 延迟点击事件; }

void TapAnywhere::Update() {
  if (t >= 0) t -= engine::Time::deltaTime;
  if (engine::EventSystem::pointerDownThisFrame() && t <= 0) OnTap();
}

void 点击任意位置隐藏::Start() {
  if (!隐藏物体) 隐藏物体 = node();
}

void 点击任意位置隐藏::OnTap() { 隐藏物体->SetActive(false); }
