// 加点按钮: one node of the skill tree on screen. The node's state (skill, levels, prerequisites)
// is the skill tree's entry at `index`; this component shows it and passes the player's taps on.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
namespace progression {
struct SkillNode;
}
class 技能介绍框;
class 加点界面;

class 加点按钮 : public engine::Component {
 public:
  // Scene configuration and references.
  加点界面* tree = nullptr;            // the screen this node is on
  int index = -1;                     // the node's place in the tree's 所有按钮
  engine::Text* 显示等级 = nullptr;   // 当前等级 "/" 最大等级
  engine::Node* 显示底板 = nullptr;   // plate under the node; the description box opens there
  engine::Text* 显示描述 = nullptr;   // on the plate: what the node gives at its top level
  engine::Image* 图片 = nullptr;      // grey while locked, white when open
  engine::Node* 加号按钮 = nullptr;   // shown while the node can still rise
  engine::Text* _nameText = nullptr;  // the skill's name, from the table
  engine::Node* _lockMark = nullptr;  // over the picture while a prerequisite is missing
  // A description wider than this wraps inside it, the plate growing to its lines (0: no limit).
  float _plateMaxWidth = 0;
  技能介绍框* 介绍 = nullptr;

  const progression::SkillNode& 节点() const;
  bool 点满() const;
  // Whether every prerequisite is maxed; also brings the picture, the name, the level and the plate
  // up to date.
  bool 前置达成();

  // The node was tapped: buy the next level (through the tree's dialog) or say why not.
  void 点击加点();
  // Opens the shared description box with the node's current level.
  void 显示介绍();
};
