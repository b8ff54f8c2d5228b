// The two switches that make a page's canvas group fully visible and pressable, or invisible and
// transparent to the pointer.
#pragma once

namespace engine {
class CanvasGroup;
}

class CanvasGroupExtendTool {
 public:
  CanvasGroupExtendTool() = delete;
  // Alpha 1, interactable, hit-testable. A null group is ignored.
  static void Enable(engine::CanvasGroup* group);
  // Alpha 0, not interactable, not hit-testable. A null group is ignored.
  static void Disable(engine::CanvasGroup* group);
};
