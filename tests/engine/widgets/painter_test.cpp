// Shapes built on triangles: they cover the area they claim, with edges smoothed when asked.
#include "engine/widgets/painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recording_painter.h"

using namespace engine;
using engine::test::RecordingPainter;

namespace {

// Measures shapes by adding up the triangles a recording painter receives and comparing the sum
// with the area from geometry. The recorder weights each triangle by its mean alpha and counts
// overlaps twice, so gaps, double cover and faded edges all show in the sum. Its pixel size is 0
// unless a test sets it; the smoothing test sets it to 2 and compares the two results.
constexpr float kPi = 3.14159265f;

TEST(Painter, ShapesCoverTheirArea) {
  const Color c = Color::White();
  struct Case {
    const char* what;
    void (*draw)(Painter&, Color);
    float area, tolerance;
  };
  // Curves get wider tolerances because they are drawn as polygons: a 64-sided circle of radius
  // 100 covers about 31366 instead of 31416. In the pill the radius is cut to half the height, 50,
  // leaving a 200 by 100 middle and two half circles. The line is 50 long and 4 wide, which gives
  // 200.
  const Case cases[] = {
      {"rect", [](Painter& p, Color c) { p.FillRect({10, 20, 300, 200}, c); }, 60000, 1e-2f},
      {"rounded rect", [](Painter& p, Color c) { p.FillRoundedRect({0, 0, 300, 200}, 40, c); },
       60000 - (4 - kPi) * 1600, 80},  // corners are polygons: a little inside the true arc
      {"radius larger than the rect: a pill", [](Painter& p, Color c) { p.FillRoundedRect({0, 0, 300, 100}, 500, c); },
       200 * 100 + kPi * 2500, 80},
      {"circle", [](Painter& p, Color c) { p.FillCircle({0, 0}, 100, c, 64); }, kPi * 10000, 100},
      {"ring", [](Painter& p, Color c) { p.FillRing({0, 0}, 50, 100, c, 64); }, kPi * 7500, 100},
      {"quarter pie", [](Painter& p, Color c) { p.FillPie({0, 0}, 100, 0, 90, c); }, kPi * 2500, 30},
      {"gradient", [](Painter& p, Color c) { p.FillVerticalGradient({0, 0, 100, 100}, c, c); }, 10000, 1e-2f},
      {"line", [](Painter& p, Color c) { p.StrokeLine({0, 0}, {30, 40}, 4, c); }, 200, 1e-2f},
      {"clockwise polygon", [](Painter& p, Color c) { p.FillPolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, c); }, 100,
       1e-3f},
  };
  for (const Case& k : cases) {
    RecordingPainter painter;
    k.draw(painter, c);
    EXPECT_NEAR(painter.Area(), k.area, k.tolerance) << k.what;
  }
  (void)c;
}

TEST(Painter, SmoothedEdgesKeepTheAreaAndFadeOutwards) {
  RecordingPainter sharp, smooth;
  smooth.pixel = 2;
  sharp.FillRoundedRect({0, 0, 300, 200}, 40, Color::White());
  smooth.FillRoundedRect({0, 0, 300, 200}, 40, Color::White());
  // The fade lies half inside and half outside the true edge, so what the inner half loses the
  // outer half gives back.
  EXPECT_NEAR(smooth.Area(), sharp.Area(), sharp.Area() * 0.002f);
  // The shape's left edge is at x = 0, so only vertices pushed outside it are picked up; with
  // none, both checks below fail.
  float outermost = 0, faded = 1;
  for (auto& v : smooth.triangles)
    if (v.position.x < outermost) {
      outermost = v.position.x;
      faded = v.color.a;
    }
  EXPECT_NEAR(outermost, -1, 1e-3);  // half a pixel (2 units) out
  EXPECT_EQ(faded, 0);
}

TEST(Painter, DegenerateShapesDrawNothing) {
  // One painter takes all the calls, so a triangle from any of them fails the test. The cases are
  // too few points, points on one line, no radius, an inner radius above the outer, and a line
  // with no direction.
  RecordingPainter painter;
  painter.FillPolygon({{0, 0}, {5, 5}}, Color::White());
  painter.FillPolygon({{0, 0}, {5, 5}, {10, 10}}, Color::White());
  painter.FillCircle({0, 0}, 0, Color::White());
  painter.FillRing({0, 0}, 10, 5, Color::White());
  painter.StrokeLine({1, 1}, {1, 1}, 3, Color::White());
  EXPECT_TRUE(painter.triangles.empty());
}

}  // namespace
