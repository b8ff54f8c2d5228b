// Painter: what widgets draw with. Coordinates are canvas units (1080 × 1920, y up); the backend
// maps them to the window. The headless backend's painter draws nothing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/widgets/line_break.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  int fontSize = 36;  // canvas units
  Color color = Color::White();
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;
  bool bold = false;
  float lineSpacing = 1.0f;
};

// Below one step of an 8-bit alpha channel nothing shows: groups and graphics fainter than this
// are not drawn at all.
inline constexpr float kMinVisibleAlpha = 1.0f / 255;

struct Vertex {
  Vec2 position;
  Color color;
};

struct Sprite;

class Painter {
 public:
  virtual ~Painter() = default;
  // Triangles (three vertices each) in canvas space: the primitive everything else is made of.
  virtual void FillTriangles(const std::vector<Vertex>& vertices) = 0;
  // Text laid out inside `box` (canvas space, axis aligned); `scale` is the node's world scale.
  virtual void DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) = 0;
  // Limits drawing to `box` until the matching PopClip (nested clips intersect).
  virtual void PushClip(const Rect& box) = 0;
  virtual void PopClip() = 0;
  // Canvas units per output pixel, for smoothing shape edges over one pixel; 0: no smoothing.
  virtual float pixelSize() const { return 0; }
  // Draws `sprite` into `box` (its node's own units) mapped to the canvas by `toCanvas`, tinted.
  // A painter may keep the picture and show it again while nothing that shapes it has changed:
  // a sprite's name names its picture (the same name draws the same thing into the same box).
  virtual void DrawSprite(const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint);

  // Shapes built on FillTriangles. A painter may draw the upright rounded rectangle and the
  // circle its own faster way (they are drawn often: panels, buttons, icons).
  void FillQuad(const std::array<Vec2, 4>& corners, Color c);
  void FillRect(const Rect& r, Color c);
  virtual void FillRoundedRect(const Rect& r, float radius, Color c);
  virtual void FillCircle(Vec2 center, float radius, Color c, int segments = 40);
  void FillRing(Vec2 center, float inner, float outer, Color c, int segments = 48);
  // Pie from `startDegrees` sweeping `sweepDegrees` (positive: counter-clockwise).
  void FillPie(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color c, int segments = 48);
  void FillVerticalGradient(const Rect& r, Color top, Color bottom);
  // Convex outline in either winding; its edges are smoothed when the painter knows its pixel size.
  void FillPolygon(const std::vector<Vec2>& convex, Color c);
  void StrokeLine(Vec2 a, Vec2 b, float width, Color c);
};

// Measures text the way the active backend will draw it (headless: an estimate from the glyph
// widths of a CJK font: full width for CJK, about half for Latin).
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width and height of the laid-out text; wrapWidth <= 0: one line per '\n'.
  virtual Vec2 Measure(const std::string& utf8, const TextStyle& style, float wrapWidth) = 0;
  // The lines the text breaks into (byte ranges of utf8). Metrics that know no glyph widths break
  // only at '\n'.
  virtual std::vector<TextLine> Layout(const std::string& utf8, const TextStyle& style, float wrapWidth);
  static TextMetrics& Current();
  // Replaces the metrics (the SDL backends install their font's); nullptr restores the estimate.
  static void Install(std::unique_ptr<TextMetrics> metrics);
};

}  // namespace engine
