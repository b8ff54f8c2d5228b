// KeyDismiss: marks an overlay the keyboard can close while it is shown — a question card, a notice,
// a "tap anywhere to go on" page. Esc runs its `close` (and Space or Enter too when the overlay is
// the kind a tap goes on from). The one shown last is on top; while any is shown the screen
// beneath it takes no keys.
#pragma once

#include <functional>

#include "engine/core/component.h"

class KeyDismiss : public engine::Component {
 public:
  std::function<void()> close;
  bool confirmKeysToo = false;  // Space and Enter close it as well

  ~KeyDismiss() override;
  // The newest shown overlay, or nullptr.
  static KeyDismiss* Topmost();
  // Runs `close` once: until it is shown again the overlay (closing, or sliding away) takes no keys.
  void Dismiss();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
