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
class KeyFocus;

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
  // What the topmost overlay does with `k`: Esc (or a confirm key where a tap goes on) dismisses
  // it, Up/Down/PageUp/PageDown scroll its long text. False when it has no use for the key (or
  // none is shown).
  static bool TakeKey(engine::Key k);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Up, Down, PageUp and PageDown scroll what lies under the middle of `view` by `step` or `page`
// canvas units, as the wheel does. False for any other key.
bool ScrollByKey(engine::Node* view, engine::Key k, float step, float page);

// The keys where no screen of the game listens to keys (the start-up, before the game scene is
// loaded), unless `standsAside` says another listener has them: TakeKey for each key pressed;
// a key no overlay takes moves `focus` (arrows, Tab), and Enter presses the focused control or
// the default one (the agreement's accept, the network prompt's retry), Space only a focused one.
class OverlayKeys : public engine::Component {
 public:
  std::function<bool()> standsAside;
  KeyFocus* focus = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _handler = 0;
};

// On the dimmed veil around an overlay: a tap there closes the overlay as Esc would, while it is
// the topmost one (a tap reaches the veil only where nothing lies over it).
class DismissOnTap : public engine::Component, public engine::IPointerClickHandler {
 public:
  KeyDismiss* target = nullptr;
  void OnPointerClick(const engine::PointerEventData&) override;
};
