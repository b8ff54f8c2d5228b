// KeyDismiss: marks an overlay the keyboard can close while it is shown — a question card, a notice,
// a "tap anywhere to go on" page. Esc runs its `close` (and Space or Enter too when the overlay is
// the kind a tap goes on from). The one shown last is on top; while any is shown the screen
// beneath it takes no keys.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/widgets/event_system.h"

namespace engine {
class Node;
}

class KeyDismiss : public engine::Component {
 public:
  std::function<void()> close;
  bool confirmKeysToo = false;  // Space and Enter close it as well
  bool staysOpen = false;       // a page a key steps through (a story): it keeps the keys until hidden
  engine::Node* scrolls = nullptr;  // a long text: Up, Down, PageUp and PageDown scroll what lies here

  ~KeyDismiss() override;
  // The newest shown overlay, or nullptr.
  static KeyDismiss* Topmost();
  // Runs `close`. Unless it stays open, the overlay then takes no keys until it is shown again
  // (it is closing, or sliding away).
  void Dismiss();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// On the dimmed veil around an overlay: a tap there closes the overlay as Esc would, while it is
// the topmost one (a tap reaches the veil only where nothing lies over it).
class DismissOnTap : public engine::Component, public engine::IPointerClickHandler {
 public:
  KeyDismiss* target = nullptr;
  void OnPointerClick(const engine::PointerEventData&) override;
};
