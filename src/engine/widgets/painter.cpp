/*
 * Turns shapes into triangles for FillTriangles. Circles go through FillPolygon, strokes and plain
 * rectangles through FillQuad. When pixelSize is above zero, polygons, rounded rectangles and
 * rings pull their solid part in by up to about half a pixel and add a rim that fades to
 * transparent; solid part and rim have to meet on the same edge, or gaps would show. Pies, quads
 * and strokes keep hard edges.
 */
#include "engine/widgets/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/graphic.h"
#include "engine/widgets/transform_painter.h"

namespace engine {

void Painter::DrawSprite(const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint) {
  TransformPainter local(*this, toCanvas);
  // The draw function must be set, since calling an empty std::function throws. Image::Draw checks
  // that before it calls DrawSprite.
  sprite.draw(local, box, tint);
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Segments for a quarter circle of this radius: smooth at full canvas size, cheap when small.
int QuarterSegments(float radius) { return std::clamp(static_cast<int>(radius / 6), 3, 16); }

Vec2 OnCircle(Vec2 c, float r, float radians) { return {c.x + r * std::cos(radians), c.y + r * std::sin(radians)}; }

// Triangles of a convex counter-clockwise polygon cut along its height, so each one is a slab
// between two neighbouring vertex heights rather than a sliver across the whole shape.
void SlabTriangles(const std::vector<Vec2>& p, Color c, std::vector<Vertex>& out) {
  const size_t n = p.size();
  size_t lo = 0, hi = 0;
  for (size_t i = 1; i < n; ++i) {
    if (p[i].y < p[lo].y) lo = i;
    if (p[i].y > p[hi].y) hi = i;
  }
  auto emit = [&](Vec2 a, Vec2 b, Vec2 d) {
    // The first and last steps of the walk below repeat a vertex and give no area; this test, on
    // twice the area, drops them. A square takes four steps and yields two triangles.
    if (std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) > 1e-6f) out.insert(out.end(), {{a, c}, {b, c}, {d, c}});
  };
  // Forward from the lowest vertex runs up the right side, backward up the left side.
  size_t right = lo, left = lo;
  while (right != hi || left != hi) {
    size_t nr = (right + 1) % n, nl = (left + n - 1) % n;
    // Advances the side whose next vertex is lower, so that each triangle spans little height;
    // once one side has reached the top, only the other may move.
    bool stepRight = left == hi || (right != hi && p[nr].y <= p[nl].y);
    if (stepRight) {
      emit(p[left], p[right], p[nr]);
      right = nr;
    } else {
      emit(p[left], p[right], p[nl]);
      left = nl;
    }
  }
}

}  // namespace

void Painter::FillQuad(const std::array<Vec2, 4>& q, Color c) {
  FillTriangles({{q[0], c}, {q[1], c}, {q[2], c}, {q[0], c}, {q[2], c}, {q[3], c}});
}

void Painter::FillRect(const Rect& r, Color c) {
  FillQuad({Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x + r.width, r.y}},
           c);
}

void Painter::FillRoundedRect(const Rect& r, float radius, Color c) {
  // A corner can take at most half of the shorter side: a 100 by 40 box asked for radius 30 gets
  // 20, which makes its ends half circles and leaves no side bands.
  radius = std::min({radius, r.width / 2, r.height / 2});
  if (radius <= 0.5f) {
    FillRect(r, c);
    return;
  }
  const float f = std::min(pixelSize() / 2, radius);  // half the smoothed edge
  const int n = QuarterSegments(radius);
  const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                           {r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius}};
  // Counter-clockwise from the bottom-right corner, a quarter turn per corner.
  auto outline = [&](float rho) {
    std::vector<Vec2> pts;
    pts.reserve(4 * (n + 1));
    // Each corner gives n + 1 points, both ends included, and corner 0 starts at -90 degrees; the
    // order of the centres has to match these angles.
    for (int corner = 0; corner < 4; ++corner)
      for (int i = 0; i <= n; ++i) pts.push_back(OnCircle(centres[corner], rho, (corner - 1 + float(i) / n) * kPi / 2));
    return pts;
  };
  // The inside as three bands and four corner fans: no triangle reaches far across the shape
  // (software rasterisers test every pixel of a triangle's bounds).
  const std::vector<Vec2> in = outline(radius - f);
  if (r.width > 2 * radius) FillRect({r.x + radius, r.y + f, r.width - 2 * radius, r.height - 2 * f}, c);
  if (r.height > 2 * radius) {
    FillRect({r.x + f, r.y + radius, radius - f, r.height - 2 * radius}, c);
    FillRect({r.x + r.width - radius, r.y + radius, radius - f, r.height - 2 * radius}, c);
  }
  std::vector<Vertex> v;
  v.reserve(4 * n * 3);
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i < n; ++i) {
      // Skips the pair that joins one corner to the next, since the bands already cover the
      // straight sides. With n = 4, corner 1 starts at point 5.
      size_t k = corner * (n + 1) + i;
      v.insert(v.end(), {{centres[corner], c}, {in[k], c}, {in[k + 1], c}});
    }
  FillTriangles(v);
  if (f <= 0) return;
  const std::vector<Vec2> out = outline(radius + f);
  const Color clear = c.WithAlpha(0);
  v.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    // Unlike the fans, this loop also takes the pairs between corners, which puts the fading rim
    // along the straight sides too; the modulo closes the ring.
    size_t j = (i + 1) % in.size();
    v.insert(v.end(), {{in[i], c}, {out[i], clear}, {out[j], clear}, {in[i], c}, {out[j], clear}, {in[j], c}});
  }
  FillTriangles(v);
}

void Painter::FillCircle(Vec2 center, float radius, Color c, int segments) {
  if (radius <= 0) return;
  segments = std::max(segments, 8);
  std::vector<Vec2> outline(segments);
  for (int i = 0; i < segments; ++i) outline[i] = OnCircle(center, radius, 2 * kPi * i / segments);
  FillPolygon(outline, c);
}

void Painter::FillRing(Vec2 center, float inner, float outer, Color c, int segments) {
  segments = std::max(segments, 3);
  if (outer <= inner || outer <= 0) return;
  // Capped at half the ring's width so that the two edges never cross: inner 10 and outer 10.5 at
  // pixel size 1 give 0.25, and the solid body shrinks to nothing at 10.25.
  const float f = std::min(pixelSize(), (outer - inner)) / 2;
  const Color clear = c.WithAlpha(0);
  std::vector<Vertex> body, edges;
  body.reserve(segments * 6);
  auto band = [&](std::vector<Vertex>& out, float r0, Color c0, float r1, Color c1) {
    for (int i = 0; i < segments; ++i) {
      float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
      Vertex p0{OnCircle(center, r0, a0), c0}, p1{OnCircle(center, r0, a1), c0};
      Vertex q0{OnCircle(center, r1, a0), c1}, q1{OnCircle(center, r1, a1), c1};
      out.insert(out.end(), {p0, q0, q1, p0, q1, p1});
    }
  };
  band(body, inner + f, c, outer - f, c);
  FillTriangles(body);
  if (f <= 0) return;
  band(edges, std::max(0.0f, inner - f), clear, inner + f, c);  // smoothed edges, as for polygons
  band(edges, outer - f, c, outer + f, clear);
  FillTriangles(edges);
}

void Painter::FillPie(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color c, int segments) {
  if (radius <= 0 || sweepDegrees == 0) return;
  // Takes its share of a full circle's segments, at least one: 90 degrees of 48 gives 12. A
  // negative sweep makes da negative and runs clockwise.
  int n = std::max(1, static_cast<int>(std::ceil(segments * std::fabs(sweepDegrees) / 360.0f)));
  float a0 = startDegrees * kPi / 180, da = sweepDegrees * kPi / 180 / n;
  std::vector<Vertex> v;
  v.reserve(n * 3);
  for (int i = 0; i < n; ++i)
    v.insert(v.end(), {{center, c}, {OnCircle(center, radius, a0 + da * i), c}, {OnCircle(center, radius, a0 + da * (i + 1)), c}});
  FillTriangles(v);
}

void Painter::FillVerticalGradient(const Rect& r, Color top, Color bottom) {
  Vec2 bl{r.x, r.y}, tl{r.x, r.y + r.height}, tr{r.x + r.width, r.y + r.height}, br{r.x + r.width, r.y};
  const float px = pixelSize();
  if (px <= 0) {
    FillTriangles({{bl, bottom}, {tl, top}, {tr, top}, {bl, bottom}, {tr, top}, {br, bottom}});
    return;
  }
  // On a pixel grid: bands of even colour, two per 8-bit step of the widest channel. Software
  // rasterisers interpolate colours slowly, and steps this fine are invisible.
  float diff = std::max({std::fabs(top.r - bottom.r), std::fabs(top.g - bottom.g), std::fabs(top.b - bottom.b),
                         std::fabs(top.a - bottom.a)});
  // No more bands than whole pixel rows, but at least one: a difference of 0.5 asks for 255 bands,
  // yet a height of 100 at pixel size 1 gets 100.
  int bands = std::clamp(static_cast<int>(std::ceil(diff * 255 * 2)), 1, std::max(1, static_cast<int>(r.height / px)));
  std::vector<Vertex> v;
  v.reserve(bands * 6);
  for (int i = 0; i < bands; ++i) {
    float y0 = r.y + r.height * i / bands, y1 = r.y + r.height * (i + 1) / bands;
    Color c = Lerp(bottom, top, (i + 0.5f) / bands);
    Vec2 a{r.x, y0}, b{r.x, y1}, d{r.x + r.width, y1}, e{r.x + r.width, y0};
    v.insert(v.end(), {{a, c}, {b, c}, {d, c}, {a, c}, {d, c}, {e, c}});
  }
  FillTriangles(v);
}

void Painter::FillPolygon(const std::vector<Vec2>& convex, Color c) {
  // Drop repeated points (arcs meeting at a corner), then make the winding counter-clockwise.
  std::vector<Vec2> pts;
  pts.reserve(convex.size());
  for (Vec2 p : convex) {
    // The made-up difference lets the first point in. Near repeats must go, because a zero-length
    // edge would divide by zero when its normal is taken below.
    Vec2 d = pts.empty() ? Vec2{1, 1} : p - pts.back();
    if (std::fabs(d.x) + std::fabs(d.y) > 1e-3f) pts.push_back(p);
  }
  while (pts.size() > 1 && std::fabs(pts.front().x - pts.back().x) + std::fabs(pts.front().y - pts.back().y) <= 1e-3f)
    pts.pop_back();
  if (pts.size() < 3) return;
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area) < 1e-6f) return;
  if (area < 0) std::reverse(pts.begin(), pts.end());
  const size_t n = pts.size();
  const float feather = pixelSize();

  std::vector<Vec2> inner = pts, outer;
  if (feather > 0) {
    // Pull the outline in by half a pixel and fade over one pixel outwards: smooth edges at any scale.
    outer.resize(n);
    for (size_t i = 0; i < n; ++i) {
      Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
      auto normal = [](Vec2 a, Vec2 b) {
        Vec2 d = b - a;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Points outwards only for counter-clockwise winding: the bottom edge, running along (1,
        // 0), gives (0, -1).
        return Vec2{d.y / len, -d.x / len};
      };
      Vec2 n1 = normal(prev, cur), n2 = normal(cur, next), m = n1 + n2;
      float ml = std::sqrt(m.x * m.x + m.y * m.y);
      m = ml > 1e-4f ? m * (1 / ml) : n1;
      // A corner must move further than half a pixel along the bisector to shift both its edges by
      // that much: 1.41 times as far at a right angle. The cap of 4 stops sharp corners from
      // shooting far out.
      float reach = std::min(4.0f, 1 / std::max(0.25f, m.x * n1.x + m.y * n1.y)) * feather / 2;
      inner[i] = cur - m * reach;
      outer[i] = cur + m * reach;
    }
  }
  std::vector<Vertex> v;
  v.reserve((n - 2) * 3);
  SlabTriangles(inner, c, v);
  FillTriangles(v);
  if (feather <= 0) return;
  const Color clear = c.WithAlpha(0);
  v.clear();
  v.reserve(n * 6);
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    v.insert(v.end(), {{inner[i], c}, {outer[i], clear}, {outer[j], clear}, {inner[i], c}, {outer[j], clear}, {inner[j], c}});
  }
  FillTriangles(v);
}

void Painter::StrokeLine(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= 0 || width <= 0) return;
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 4, n is (0, 2).
  // The ends are cut square at a and b.
  Vec2 n = Vec2{-d.y, d.x} * (width / 2 / len);
  FillQuad({a - n, a + n, b + n, b - n}, c);
}

}  // namespace engine
