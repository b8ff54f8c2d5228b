/*
 * Turns anchors, pivot and offsets into rectangles, matrices and canvas corners. Nothing is
 * cached: each query walks up through the parents again, so fields can be changed at any time, at
 * a cost that grows with depth.
 */
#include "engine/core/rect_transform.h"

#include <cmath>

#include "engine/core/node.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  Node* parent = _owner ? _owner->parent() : nullptr;
  // A root is laid out in the canvas, whose minimum is {0, 0}; a parent's rectangle is measured
  // from its pivot, so its minimum can be negative.
  return parent ? parent->rect().rect() : Canvas::Bounds();
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect();
  // Anchors give a share of the parent and sizeDelta adds to it: a parent width of 1080 with
  // anchors 0.25 and 0.75 gives 540, and a sizeDelta of -40 makes it 500.
  Vec2 size = Vec2{pr.width, pr.height} * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::localPosition() const {
  Rect pr = ParentRect();
  Vec2 psize{pr.width, pr.height};
  Vec2 amin = pr.min() + psize * anchorMin;
  Vec2 amax = pr.min() + psize * anchorMax;
  Vec2 p = amin + (amax - amin) * pivot + anchoredPosition;
  return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  Vec3 now = localPosition();
  anchoredPosition = anchoredPosition + Vec2{p.x - now.x, p.y - now.y};
  localZ = p.z;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Keep the pivot where the offsets put it.
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({0, 0}, {0, 0});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

Affine RectTransform::LocalToParent() const {
  Vec3 p = localPosition();
  return Affine::Trs({p.x, p.y}, localEulerAngles.z, {localScale.x, localScale.y});
}

Affine RectTransform::LocalToWorld() const {
  Affine m = LocalToParent();
  for (Node* n = _owner ? _owner->parent() : nullptr; n; n = n->parent()) m = n->rect().LocalToParent() * m;
  return m;
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Affine m = LocalToWorld();
  Rect r = rect();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale changes which corner is lowest, so all four are compared.
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float RectTransform::WorldScale() const {
  Affine m = LocalToWorld();
  // Rotation cancels out: scale 2 at 30 degrees gives a ≈ 1.732 and b = 1, so the length is 2.
  return std::sqrt(m.a * m.a + m.b * m.b);
}

}  // namespace engine
