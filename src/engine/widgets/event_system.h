// EventSystem: pointer input for the widgets. The backend feeds pointer states in canvas units;
// once per frame (pointer phase) the topmost raycast target under the pointer gets the events.
// Topmost = drawn last: later siblings and children over their parents, later scenes over earlier.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Node;
class Component;

struct PointerEventData {
  Vec2 position;       // canvas units
  Vec2 delta;          // since the previous event
  Vec2 pressPosition;  // where the press began
};

// Components that want raw pointer events implement these (found on the hit node or its parents).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
// Told when the pointer that went down on this handler is released (anywhere).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData&) {}
};

class EventSystem {
 public:
  // Pointer state from the backend (or a test), in canvas units.
  static void PointerDown(Vec2 canvasPoint);
  static void PointerMove(Vec2 canvasPoint);
  static void PointerUp(Vec2 canvasPoint);
  // Press and release at a point within one frame.
  static void Tap(Vec2 canvasPoint);
  // Mouse wheel over a point: `notches` up (positive) or down. What lies under the pointer is
  // dragged as a finger would drag it, kWheelStep canvas units a notch, so every list that scrolls
  // by dragging scrolls by the wheel too. Ignored while the pointer is pressed.
  static void Wheel(Vec2 canvasPoint, float notches);
  // Whether the primary pointer went down during the current frame (anywhere on the screen).
  static bool pointerDownThisFrame();
  // The backend says a press came from a finger; from then on this run counts as on a touch
  // screen (a phone), where what only a keyboard can use is left out.
  static void NoteTouch();
  static bool touchScreen();
  // The node whose raycast target is topmost at the point, or nullptr.
  static Node* RaycastTop(Vec2 canvasPoint);
  // Delivers the queued pointer events (the runtime's pointer phase runs it).
  static void Dispatch();
  // Forgets queued events and the pressed pointer (a new runtime starts clean).
  static void Reset();
  // Canvas units the pointer must travel before a press becomes a drag.
  static constexpr float kDragThreshold = 10;
  static constexpr float kWheelStep = 120;
};

// Keys the game listens to (the backend maps its key codes to these).
enum class Key {
  Space, N, Num1, Num2, C, Escape, F11, Enter, Up, Down,
  Left, Right, Tab, PageUp, PageDown, Num3, Num4, Num5, Num6, R, T, G, Backspace,
  Other
};

class Keyboard {
 public:
  static Event<Key>& onKeyDown();
  static void Press(Key k) { onKeyDown().Invoke(k); }
  // Text typed on the keyboard (UTF-8, after the layout and any input method), for text fields.
  static Event<std::string>& onText();
  static void Type(const std::string& utf8) { onText().Invoke(utf8); }
};

}  // namespace engine
