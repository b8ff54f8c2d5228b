/*
 * Each new picture restarts the countdown and reactivates the node; the first physics step that
 * finds no time left deactivates it.
 */
#include "ui/effects/DelayedImage.h"

#include "engine/core/node.h"
#include "engine/core/time.h"

void 图片延迟消失::修改图片(const engine::Sprite& 图片, float 延迟时间) {
  if (显示) 显示->sprite = 图片;
  t = 延迟时间;
  node()->SetActive(true);
}

void 图片延迟消失::FixedUpdate() {
  if (t > 0)
    t -= engine::Time::fixedDeltaTime;
  else
    node()->SetActive(false);
}
