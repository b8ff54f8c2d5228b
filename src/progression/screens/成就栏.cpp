/*
 * Sizes the achievements list to its rows and moves it vertically with a drag. OnStart has to run
 * after the rows are added, because it counts them.
 */
#include "progression/screens/成就栏.h"

#include <vector>

#include "engine/core/node.h"
#include "progression/screens/成就按钮.h"

void 成就栏::OnEnable() {
  m_rt = node();
  m_rt->rect().SetLocalPosition({0, 0, 0});
}

void 成就栏::OnStart() {
  std::vector<成就按钮*> rows;
  node()->GetComponentsInChildren(rows, true);
  node()->rect().sizeDelta = {kWidth, kRowHeight * static_cast<float>(rows.size()) + kEndMargin};
  // Pointer positions arrive in canvas units already, whatever the window's size.
  m_V = 1;
}

void 成就栏::OnBeginDrag(const engine::PointerEventData& e) {
  m_DragPos = e.pressPosition;
  m_offset = node()->rect().localPosition();
  SetDraggedPosition(e);
}

void 成就栏::OnDrag(const engine::PointerEventData& e) { SetDraggedPosition(e); }

void 成就栏::SetDraggedPosition(const engine::PointerEventData& e) {
  // Measured from the press position and the starting offset, not step by step, so errors don't
  // add up.
  node()->rect().SetLocalPosition({0, m_offset.y + (e.position.y - m_DragPos.y) * m_V, 0});
}

void 成就栏::OnEndDrag(const engine::PointerEventData&) {
  m_DragPos = {0, 0};
  engine::RectTransform& r = node()->rect();
  const float y = r.localPosition().y, h = r.sizeDelta.y;
  // With ten rows h is 2148, so the list rests between 0 and 428.
  if (y >= h - kViewHeight)
    r.SetLocalPosition({0, h - kViewHeight, 0});
  else if (y < 0)
    r.SetLocalPosition({0, 0, 0});
}
