// Builder of the settings panel: a veil over the screen, a parchment box that slides up from below,
// a deep-blue header with the title, a back and a close button, two volume sliders, the privacy and
// terms buttons and the version line. The scene calls it inside a build scope.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
}

class 设置界面;

// The panel on a new, inactive child of `parent` (it shows itself when asked); its `GameSet` sits on
// the box, `位置`'s node.
设置界面* BuildSettingsPanel(engine::Node* parent);
// The pop-up every panel of the game is built on (the settings, the skill tree's dialogs): on a
// new inactive child `name` of `parent`, the veil, a parchment box of `size` (the node of `位置`)
// whose deep-blue "Header" holds the title and a close button.
设置界面* BuildPopupPanel(engine::Node* parent, const std::string& name, const std::string& title, engine::Vec2 size);
