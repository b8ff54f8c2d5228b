// Builder of the skill-tree screen: the sea, a header with the back button and the points, the
// tree on a parchment panel (every node of the skill table as a badge with its level, the lines to
// its prerequisites), the reset and extra-points buttons with their ad prompts, the purchase dialog
// and the shared description box. Call it inside a build scope.
#pragma once

#include <vector>

#include "progression/skilltree/SkillTree.h"

namespace engine {
class Node;
}
class 加点界面;

// One node of the tree as the screen lays it out: its skill, the nodes (indices into this list)
// that must be maxed first, and its cell (column 0..2 from the left, row 0..4 from the top).
struct SkillTreeSpot {
  int 技能类型;
  int 属性A;
  std::vector<int> 前置按钮;
  int column;
  int row;
};

// The game's tree, in the order of the skill table (the order of the "Level" save entry).
const std::vector<SkillTreeSpot>& SkillTreeSpots();
// The same tree as the model takes it.
std::vector<progression::SkillNodeLayout> SkillTreeLayout();

// The screen on a new, inactive child "SkillTree" of `parent`; its back button hides it again.
// Open it with `加点界面::instance->node()->SetActive(true)`.
加点界面* BuildSkillTreeScreen(engine::Node* parent, const progression::ProgressionContext& context);
