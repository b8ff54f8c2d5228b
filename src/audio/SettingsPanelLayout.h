// Builder of the settings panel: a veil over the screen, a parchment box that slides up from below,
// a deep-blue header with the title, a back and a close button, two volume sliders, the privacy and
// terms buttons and the version line. The scene calls it inside a build scope.
#pragma once

namespace engine {
class Node;
}

class 设置界面;

// The panel on a new, inactive child of `parent` (it shows itself when asked); its `GameSet` sits on
// the box, `位置`'s node.
设置界面* BuildSettingsPanel(engine::Node* parent);
