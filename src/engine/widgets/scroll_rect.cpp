/*
 * Slides a content node under a view and reports its place as a 0 to 1 position on each axis. The
 * position is worked out from the two nodes' world rectangles on each call and not stored here.
 * Dragging, ScrollBy and both setters end in MoveContent, which shifts the content, pulls it back
 * into range and raises onValueChanged if the position differs.
 */
#include "engine/core/node.h"
#include "engine/widgets/controls.h"

namespace engine {

namespace {

// Normalised position along one axis: 0 when the content's low edge meets the view's low edge.
float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
  // With a view from 0 to 100 and 300 units of content starting at -50, 200 units are hidden and
  // the result is 50 / 200 = 0.25. The threshold avoids dividing by almost nothing.
  float hidden = contentSize - viewSize;
  return hidden > 0.001f ? Clamp01((viewMin - contentMin) / hidden) : 0;
}

// Offset that brings the content back inside its range: a taller content covers the whole view, a
// shorter one sits at `restAtHigh` ? the high edge : the low edge.
float Correction(float viewMin, float viewSize, float contentMin, float contentSize, bool restAtHigh) {
  float viewMax = viewMin + viewSize, contentMax = contentMin + contentSize;
  // A content 60 high at the bottom of a view from 0 to 100 is raised by 40 when it rests high.
  if (contentSize <= viewSize) return restAtHigh ? viewMax - contentMax : viewMin - contentMin;
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0;
}

}  // namespace

Vec2 ScrollRect::normalizedPosition() const {
  if (!content) return {0, 1};
  Rect view = node()->rect().WorldRect(), c = content->rect().WorldRect();
  // Content that fits reads as 1, the top, because MoveContent rests short content against the
  // view's high edge.
  float v = c.height - view.height > 0.001f ? Normalized(view.y, view.height, c.y, c.height) : 1;
  return {Normalized(view.x, view.width, c.x, c.width), v};
}

float ScrollRect::verticalNormalizedPosition() const { return normalizedPosition().y; }

float ScrollRect::horizontalNormalizedPosition() const { return normalizedPosition().x; }

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  if (!content) return;
  Rect view = node()->rect().WorldRect(), c = content->rect().WorldRect();
  float hidden = std::max(0.0f, c.height - view.height);
  MoveContent({0, (view.y - Clamp01(v) * hidden) - c.y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  if (!content) return;
  Rect view = node()->rect().WorldRect(), c = content->rect().WorldRect();
  float hidden = std::max(0.0f, c.width - view.width);
  MoveContent({(view.x - Clamp01(v) * hidden) - c.x, 0});
}

void ScrollRect::ScrollBy(Vec2 delta) {
  MoveContent({horizontal ? delta.x : 0, vertical ? delta.y : 0});
}

void ScrollRect::MoveContent(Vec2 offset) {
  if (!content) return;
  const Vec2 before = normalizedPosition();
  const Node* parent = content->parent();
  const float scale = parent ? parent->rect().WorldScale() : 1;
  // The offset is in world units and is divided by the parent's scale below, so a zero scale has
  // no usable answer.
  if (scale <= 0) return;
  RectTransform& crt = content->rect();
  crt.anchoredPosition = crt.anchoredPosition + offset * (1 / scale);
  // Both rectangles are read again after the move, since the correction is the overshoot that the
  // move itself produced.
  Rect view = node()->rect().WorldRect(), c = crt.WorldRect();
  Vec2 fix{horizontal ? Correction(view.x, view.width, c.x, c.width, false) : 0,
           vertical ? Correction(view.y, view.height, c.y, c.height, true) : 0};
  crt.anchoredPosition = crt.anchoredPosition + fix * (1 / scale);
  if (Vec2 after = normalizedPosition(); !(after == before)) onValueChanged.Invoke(after);
}

void ScrollRect::OnDrag(const PointerEventData& e) { ScrollBy(e.delta); }

}  // namespace engine
