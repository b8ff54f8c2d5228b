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

// Where a node of the tree stands on the screen: column 0..2 from the left, row 0..4 from the top.
struct SkillTreeSpot {
  int column;
  int row;
};

// The cells of progression::DefaultSkillLayout(), node for node.
const std::vector<SkillTreeSpot>& SkillTreeSpots();

// The screen over `model` on a new, inactive child "SkillTree" of `parent`; its back button hides
// it again. Open it by activating the screen's node.
加点界面* BuildSkillTreeScreen(engine::Node* parent, progression::SkillTree& model);
