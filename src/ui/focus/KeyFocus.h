// KeyFocus: the keyboard's focus over the controls a tap could reach now, drawn as a ring. It
// needs no list per screen: whatever lies on top (a question's veil, a panel, the screen) decides
// what is reachable, exactly as it decides where a tap lands. A pointer press hides the ring.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"

namespace engine {
class Node;
}

// Marks the control Enter presses when the focus is on nothing reachable (a screen's start or
// confirm button, a question's confirmation).
class FocusDefault : public engine::Component {};

class KeyFocus : public engine::Graphic {
 public:
  enum class Direction { Up, Down, Left, Right };

  // Where pages only ever lie over one another (the start-up), a page opened from the focus gives
  // it back, when it closes, to the control it left.
  bool comesBack = false;

  KeyFocus() {
    raycastTarget = false;
    SetUpdateFollowsInput();  // hides the ring at a tap
  }

  // Shown, interactable buttons, toggles and sliders whose middle a tap would reach, in reading
  // order (top to bottom, then left to right).
  static std::vector<engine::Component*> Reachable();
  // The reachable control marked FocusDefault that lies on top, or nullptr.
  static engine::Component* ReachableDefault();

  // To the nearest reachable control that way; from nothing, to the default or the first.
  void Move(Direction d);
  // Tab: the next reachable control in reading order (the previous one backwards).
  void Step(bool backwards);
  // The arrows move (left and right turn a focused slider by a tenth), Tab steps; false for any
  // other key.
  bool Navigate(engine::Key k);
  // Presses (or toggles) the focused control, or the default when the focus reaches nothing.
  // False when neither exists.
  bool Press();
  // The focused control while a tap could still reach it, else nullptr.
  engine::Component* focused() const;
  bool ringShown() const { return _shown && focused(); }

  void Draw(engine::Painter& painter, float alpha) override;

 protected:
  // Hides the ring once the pointer is used; gives the focus back to the control an overlay
  // covered once that overlay has gone.
  void Update() override;

 private:
  void FocusOn(engine::Component* control);
  engine::Ref<engine::Component> _focused;
  engine::Ref<engine::Component> _covered;  // where the focus was when something came over it
  bool _shown = false;
};
