// 技能介绍框: the description box the skill nodes share. It shows one level of one skill (its
// name, what it does and what the next level gives, with its numbers from the table) beside the
// node that asked, and hides at the next tap anywhere.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
struct Talent_Data;

class 技能介绍框 : public engine::Component {
 public:
  // Scene references.
  engine::Text* 技能名称 = nullptr;
  engine::Text* 技能介绍 = nullptr;
  engine::Text* _nextLevel = nullptr;  // the row's CN_desc_2: the next level, or that none is left

  // How far above its plate the box stands for a node in the lower half: clear of the node's badge.
  float aboveNode = 190;

  // Shows row `技能` at the world position of `位置`, kept whole on the screen: hanging below it in
  // the upper half of the screen, standing above the node in the lower half.
  void 显示介绍(const Talent_Data& 技能, const engine::Node* 位置);
};
