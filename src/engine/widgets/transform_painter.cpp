/*
 * Cuts triangles to a region in local space, maps what remains through one matrix and passes it to
 * another painter. The shapes inherited from Painter arrive through FillTriangles, so they are cut
 * and mapped with no code of their own. Text and clip boxes are mapped to their bounds and ignore
 * the region.
 */
#include "engine/widgets/transform_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positive when p lies left of the line from a to b, zero on it.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Vertex Mix(const Vertex& a, const Vertex& b, float t) { return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t)}; }

}  // namespace

void TransformPainter::SetRegion(std::vector<Vec2> convex) {
  float area = 0;
  for (size_t i = 0; i < convex.size(); ++i) {
    Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(convex.begin(), convex.end());  // counter-clockwise: inside is on the left
  _region = std::move(convex);
}

void TransformPainter::ClipTriangle(const Vertex* tri, std::vector<Vertex>& out) const {
  std::vector<Vertex> poly(tri, tri + 3), next;
  // Each region edge trims the polygon left by the previous edge, keeping its left side, which is
  // why SetRegion fixes the winding.
  for (size_t e = 0; e < _region.size() && !poly.empty(); ++e) {
    Vec2 a = _region[e], b = _region[(e + 1) % _region.size()];
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vertex& p = poly[i];
      const Vertex& q = poly[(i + 1) % poly.size()];
      float dp = Cross(a, b, p.position), dq = Cross(a, b, q.position);
      if (dp >= 0) next.push_back(p);
      // The side crosses the edge, so dp - dq cannot be zero. With dp = 3 and dq = -1 the cut lies
      // 3/4 of the way from p to q, in colour as well as position.
      if ((dp >= 0) != (dq >= 0)) next.push_back(Mix(p, q, dp / (dp - dq)));
    }
    poly.swap(next);
  }
  // The clipped polygon is convex, so a fan from its first vertex covers it; four corners give two
  // triangles.
  for (size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
}

void TransformPainter::FillTriangles(const std::vector<Vertex>& vertices) {
  _scratch.clear();
  if (_region.empty()) {
    _scratch = vertices;
  } else {
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) ClipTriangle(&vertices[i], _scratch);
  }
  if (_scratch.empty()) return;
  for (auto& v : _scratch) v.position = _m.Apply(v.position);
  _target.FillTriangles(_scratch);
}

Rect TransformPainter::MapBounds(const Rect& box) const {
  Vec2 c[4] = {_m.Apply(box.min()), _m.Apply({box.x, box.y + box.height}), _m.Apply(box.max()),
               _m.Apply({box.x + box.width, box.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void TransformPainter::DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) {
  _target.DrawText(utf8, MapBounds(box), style, scale * std::sqrt(_m.a * _m.a + _m.b * _m.b));
}

float TransformPainter::pixelSize() const {
  // Dividing converts the target's pixel size to local units: 1 at scale 2 becomes 0.5. A
  // collapsed matrix returns 0, which turns smoothing off.
  float scale = std::sqrt(_m.a * _m.a + _m.b * _m.b);
  return scale > 0 ? _target.pixelSize() / scale : 0;
}

void TransformPainter::PushClip(const Rect& box) { _target.PushClip(MapBounds(box)); }

}  // namespace engine
