// 天赋效果显示: reveals a text object 0.7 s after it is shown (a trait's description on the talent
// cards), hides it again when hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Node;
}

class 天赋效果显示 : public engine::Component {
 public:
  engine::Node* 文字显示 = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Reveal();
};
