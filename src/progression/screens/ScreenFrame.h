// The frame both progression screens share: a full-screen page of sea under a deep-blue header
// with the title and a "返回" button that hides the screen again, and the screen's tip band.
#pragma once

#include <string>

namespace engine {
class Node;
}

struct ScreenFrame {
  engine::Node* root;    // the screen's node, a new child of the parent
  engine::Node* bg;      // the page under the header: the screen's content goes here
  engine::Node* header;  // 180 high across the top; its children are placed from its centre
};

ScreenFrame AddScreenFrame(engine::Node* parent, const std::string& name, const std::string& title, float tipBaseY);

// The header's height, for content laid out below it.
inline constexpr float kScreenHeaderHeight = 180;
