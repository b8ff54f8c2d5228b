// Tap targets: every control a pointer can press, click or drag, with the area a tap reaches it in
// (the raycast graphics on its node and beneath it whose taps go to it, not to a control of their
// own). Tests and the browser probe use it to check that a finger can hit every control.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;
class SceneManager;

struct TapTarget {
  const Node* control = nullptr;
  std::string path;  // "Root/child/..." from its scene root
  Rect hit;          // bounding box of the hit area, canvas units
  bool shown = false;  // on screen now (active in the hierarchy)
};

// The controls of every loaded scene, shown or not (a screen's hidden controls count as well):
// what the player can reach on some screen.
std::vector<TapTarget> TapTargets(const SceneManager& scenes);

// The side a tap target must have at least: 44 CSS px on a 390-px-wide phone, in canvas units.
inline constexpr float kMinTapSide = 122;

}  // namespace engine
