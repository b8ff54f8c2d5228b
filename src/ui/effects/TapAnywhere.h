// Components that react to a tap anywhere on the screen (even on another control), once a short
// delay after enabling has passed: one runs its actions, the other hides an object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Node;
}

// The shared countdown and tap check.
class TapAnywhere : public engine::Component {
 public:
  TapAnywhere() { SetUpdateFollowsInput(); }  // waits for a tap; its countdown only gates taps
  float 延迟点击事件 = 0;  // taps are ignored for this long after enabling
  float t = 0;             // countdown

 protected:
  void OnEnable() override;
  void Update() override;
  virtual void OnTap() = 0;
};

class 点击任意位置触发 : public TapAnywhere {
 public:
  engine::Event<> 点击执行;

 protected:
  void OnTap() override { 点击执行(); }
};

class 点击任意位置隐藏 : public TapAnywhere {
 public:
  engine::Node* 隐藏物体 = nullptr;  // its own node when not set

 protected:
  void Start() override;
  void OnTap() override;
};
