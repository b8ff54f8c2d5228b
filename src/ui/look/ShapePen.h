// Drawing in a sprite's box from unit-square coordinates, every colour tinted: what the picture
// files of this folder (VoyageArt, ProgressionArt) draw with. Internal to ui/look.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/widgets/graphic.h"

namespace look {

inline constexpr float kPi = 3.14159265f;

// u to the right, v up, both 0..1 across the box; lengths are fractions of the box's width.
struct Pen {
  engine::Painter& p;
  engine::Rect box;
  engine::Color tint;

  engine::Vec2 At(float u, float v) const { return {box.x + u * box.width, box.y + v * box.height}; }
  float W(float u) const { return u * box.width; }
  float H(float v) const { return v * box.height; }
  engine::Color C(engine::Color c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
  engine::Color C(unsigned rgb, float a = 1) const { return C(engine::Color::Hex(rgb, a)); }
  engine::Rect R(float u, float v, float w, float h) const {
    return {box.x + u * box.width, box.y + v * box.height, W(w), H(h)};
  }

  void Circle(float u, float v, float r, engine::Color c) const { p.FillCircle(At(u, v), W(r), C(c)); }
  void Poly(std::initializer_list<engine::Vec2> uv, engine::Color c) const {
    std::vector<engine::Vec2> pts;
    for (engine::Vec2 q : uv) pts.push_back(At(q.x, q.y));
    p.FillPolygon(pts, C(c));
  }
  void Line(float u0, float v0, float u1, float v1, float width, engine::Color c) const {
    p.StrokeLine(At(u0, v0), At(u1, v1), W(width), C(c));
  }
  void Round(float u, float v, float w, float h, float r, engine::Color c) const {
    p.FillRoundedRect(R(u, v, w, h), W(r), C(c));
  }
};

}  // namespace look
