// Interactive widgets: Button, Toggle, Slider, CanvasGroup, ScrollRect, GridLayoutGroup.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/notifying.h"
#include "engine/widgets/event_system.h"

namespace engine {

class Graphic;
class Image;
class Node;

// Alpha multiplies down the tree; a non-interactable group disables the controls below it, and a
// group that does not block raycasts lets pointer hits fall through to what lies beneath.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // A change shows at once on the buttons below.
  Notifying<bool> interactable{true, [this] { RefreshControlsBelow(); }};
  bool blocksRaycasts = true;
  // Product of the alphas of every group from this node up to the root.
  static float AlphaAt(const Node* node);
  // Whether controls at this node may be pressed (every group above is interactable).
  static bool InteractableAt(const Node* node);
  // Whether pointer hits may land at this node (every group above blocks raycasts).
  static bool BlocksRaycastsAt(const Node* node);

 protected:
  // A non-interactable group coming or going changes what the buttons below show.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshControlsBelow();
};

// A raycast target on the same node (or a child graphic) receives the press.
// The target graphic's tint follows the state (normal, pressed, disabled), fading over
// fadeDuration; the button does per-frame work only while a fade runs.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Event<> onClick;
  Notifying<bool> interactable{true, [this] { RefreshTint(); }};
  Graphic* targetGraphic = nullptr;  // tinted while pressed or disabled; set before the button starts
  Color normalColor = Color::White();
  Color pressedColor = Color::Hex(0xC8C8C8);
  Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);
  float fadeDuration = 0.1f;  // seconds from one state's tint to the next; 0 switches at once
  bool IsInteractable() const;
  // Presses it from code (also what a click does): raises onClick unless not interactable.
  void Press();
  bool pressed() const { return _pressed; }
  // Heads the tint for the current state; a button that has not started yet takes it at once.
  // Pointer events and interactable changes (its own and its canvas groups') call it.
  void RefreshTint();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

 protected:
  // Shows the state's tint at once and leaves the per-frame list.
  void OnEnable() override;
  // A press does not outlive the button's absence.
  void OnDisable() override;
  // Steps a running fade; leaves the per-frame list when it ends.
  void Update() override;

 private:
  Color StateColor() const;

  bool _pressed = false;
  Color _fadeFrom, _fadeTo;
  float _fadeElapsed = 0;
};

class Toggle : public Component, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  bool interactable = true;
  Graphic* graphic = nullptr;  // shown while on
  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  // Sets the value without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  bool IsInteractable() const;
  void OnPointerClick(const PointerEventData& e) override;

 protected:
  // Brings the visuals in line with the value once the references are wired.
  void Start() override;

 private:
  void Apply();
  bool _isOn = false;
};

// Left to right; pressing or dragging on it sets the value under the pointer.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  Event<float> onValueChanged;
  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Node* fillRect = nullptr;    // its anchorMax.x follows the value
  Node* handleRect = nullptr;  // its anchors follow the value
  float value() const { return _value; }
  // Clamped to min..max (rounded when wholeNumbers).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 protected:
  // Brings the visuals in line with the value once the references are wired.
  void Start() override;

 private:
  void SetFromPointer(Vec2 canvasPoint);
  bool Set(float v, bool notify);
  void Apply();
  float _value = 0;
};

// Vertical scrolling of `content` inside the viewport (this node). normalizedPosition 1 = top.
class ScrollRect : public Component, public IDragHandler {
 public:
  Node* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  Event<Vec2> onValueChanged;
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // Moves the content by a drag delta in canvas units (clamped to its range).
  void ScrollBy(Vec2 delta);
  // 0 = left; only meaningful when horizontal.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);

  void OnDrag(const PointerEventData& e) override;

 private:
  // Moves the content by a canvas-space offset, then pulls it back inside the viewport's range.
  void MoveContent(Vec2 offset);
  Vec2 normalizedPosition() const;
};

// Lays the active children out in rows of cells.
class GridLayoutGroup : public Component {
 public:
  GridLayoutGroup() { SetUpdateFollowsInput(); }  // children change only in other code's frames
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int constraintCount = 0;  // columns; 0: as many as fit
  float paddingLeft = 0, paddingTop = 0;
  // Places every active child: anchored to the top-left corner, in rows from the top.
  void Layout();
  // Width and height the active children need (padding on the left and top included).
  Vec2 preferredSize() const;

 protected:
  void Start() override { Layout(); }
  // Lays out again when the set of active children changed (children added, shown or hidden).
  void Update() override;

 private:
  struct Snapshot {
    std::vector<Ref<Node>> children;
    Vec2 cellSize, spacing;
    int constraintCount = 0;
    float paddingLeft = 0, paddingTop = 0, width = 0;
  };
  Snapshot Take() const;
  // Whether the last layout still fits the settings and active children (checked every frame,
  // so it builds nothing).
  bool Unchanged() const;
  int Columns() const;
  Snapshot _laidOut;
};

}  // namespace engine
