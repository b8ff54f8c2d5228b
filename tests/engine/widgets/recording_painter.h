// A painter that keeps what it is asked to draw, for checking geometry and drawing order.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/painter.h"

namespace engine::test {

class RecordingPainter : public Painter {
 public:
  struct Text {
    std::string text;
    Rect box;
    TextStyle style;
    float scale;
  };
  std::vector<Vertex> triangles;
  std::vector<Text> texts;
  std::vector<std::string> log;  // "tri", "text:…", "clip", "unclip" in call order
  float pixel = 0;

  void FillTriangles(const std::vector<Vertex>& v) override {
    triangles.insert(triangles.end(), v.begin(), v.end());
    log.push_back("tri");
  }
  void DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) override {
    texts.push_back({utf8, box, style, scale});
    log.push_back("text:" + utf8);
  }
  void PushClip(const Rect&) override { log.push_back("clip"); }
  void PopClip() override { log.push_back("unclip"); }
  float pixelSize() const override { return pixel; }

  // Covered area, counting each triangle by its mean alpha (overlaps count twice).
  float Area() const {
    float sum = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) sum += TriArea(i) * MeanAlpha(i);
    return sum;
  }
  // Area-weighted centre of what was drawn.
  Vec2 Centroid() const {
    Vec2 acc;
    float total = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      float a = TriArea(i);
      Vec2 c = (triangles[i].position + triangles[i + 1].position + triangles[i + 2].position) * (1.0f / 3);
      acc = acc + c * a;
      total += a;
    }
    return total > 0 ? acc * (1 / total) : Vec2{};
  }

 private:
  float TriArea(size_t i) const {
    Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  float MeanAlpha(size_t i) const {
    return (triangles[i].color.a + triangles[i + 1].color.a + triangles[i + 2].color.a) / 3;
  }
};

}  // namespace engine::test
