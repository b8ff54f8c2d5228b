// 成就栏: the achievements list's content, dragged up and down by the pointer. It follows the
// pointer vertically while dragged and, when let go, snaps back inside the list's range.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/widgets/event_system.h"

class 成就栏 : public engine::Component, public engine::IDragHandler {
 public:
  // The visible height of the list: the content may rise until its end shows above the bottom.
  static constexpr float kViewHeight = 1720;
  static constexpr float kRowHeight = 210;
  static constexpr float kWidth = 990;
  // Below the last row, so it does not end on the screen's edge.
  static constexpr float kEndMargin = 48;

  bool m_isPrecision = false;  // no rule reads it
  float 长度 = 0;              // no rule reads it
  engine::Vec3 m_offset{};     // list position when the drag began
  engine::Vec2 m_DragPos{};    // pointer position when the drag began
  float m_V = 1;               // pointer units to list units
  engine::Node* m_rt = nullptr;

  // Sizes the list to its rows and the margin after them.
  void OnStart();
  void SetDraggedPosition(const engine::PointerEventData& e);

  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;
};
