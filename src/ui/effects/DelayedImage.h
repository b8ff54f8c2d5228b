// 图片延迟消失: shows a picture on its image and hides its own node once a delay has passed
// (counted in physics steps).
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/graphic.h"

class 图片延迟消失 : public engine::Component {
 public:
  float t = 0;                     // seconds left
  engine::Image* 显示 = nullptr;  // the image whose picture it sets

  // Shows `图片` and activates its node for `延迟时间` seconds.
  void 修改图片(const engine::Sprite& 图片, float 延迟时间);

 protected:
  void FixedUpdate() override;
};
