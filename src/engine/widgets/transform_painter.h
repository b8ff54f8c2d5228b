// TransformPainter: draws in a node's own space. Every vertex goes through the node's matrix into
// the target painter, optionally cut to a convex region first (how images fill partially).
#pragma once

#include <vector>

#include "engine/widgets/painter.h"

namespace engine {

class TransformPainter final : public Painter {
 public:
  TransformPainter(Painter& target, const Affine& toTarget) : _target(target), _m(toTarget) {}
  // Keeps only what lies inside this convex polygon (local space); empty: everything.
  void SetRegion(std::vector<Vec2> convex);

  void FillTriangles(const std::vector<Vertex>& vertices) override;
  // Text cannot turn: it goes to the axis-aligned bounds of the mapped box.
  void DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) override;
  void PushClip(const Rect& box) override;
  void PopClip() override { _target.PopClip(); }
  float pixelSize() const override;

 private:
  Rect MapBounds(const Rect& box) const;
  void ClipTriangle(const Vertex* tri, std::vector<Vertex>& out) const;

  Painter& _target;
  Affine _m;
  std::vector<Vec2> _region;
  std::vector<Vertex> _scratch;
};

}  // namespace engine
