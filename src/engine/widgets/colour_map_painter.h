// ColourMapPainter: passes every colour through a map on its way to another painter — how a theme
// (the high-contrast colours) changes every page at once, pictures drawn by code included.
#pragma once

#include <functional>

#include "engine/widgets/painter.h"

namespace engine {

using ColourMap = std::function<Color(Color)>;

class ColourMapPainter final : public Painter {
 public:
  ColourMapPainter(Painter& target, const ColourMap& map) : _target(target), _map(map) {}

  void FillTriangles(const std::vector<Vertex>& vertices) override;
  void DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) override;
  void PushClip(const Rect& box) override { _target.PushClip(box); }
  void PopClip() override { _target.PopClip(); }
  float pixelSize() const override { return _target.pixelSize(); }
  // The target's own (faster) shapes, in the mapped colour.
  void FillRoundedRect(const Rect& r, float radius, Color c) override { _target.FillRoundedRect(r, radius, _map(c)); }
  void FillCircle(Vec2 center, float radius, Color c, int segments) override {
    _target.FillCircle(center, radius, _map(c), segments);
  }

 private:
  Painter& _target;
  const ColourMap& _map;
  std::vector<Vertex> _scratch;
};

}  // namespace engine
