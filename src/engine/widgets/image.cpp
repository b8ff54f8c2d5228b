/*
 * Draws an image by the shortest route that gives its picture. Draw drops what cannot be seen,
 * then hands plain rectangles, upright rounded ones and whole sprites straight to the painter.
 * What is left, a turned or mirrored rounded rectangle or a partial fill, goes through a
 * TransformPainter in the image's own units. For a partial fill FillRegions cuts the filled part
 * into convex pieces, and the content is drawn once per piece.
 */
#include <cmath>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/transform_painter.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float OriginDegrees(Image::Origin360 origin) {
  switch (origin) {
    case Image::Origin360::Bottom: return -90;
    case Image::Origin360::Right: return 0;
    case Image::Origin360::Top: return 90;
    case Image::Origin360::Left: return 180;
  }
  return 90;
}

std::vector<Vec2> Box(Rect r) { return {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}}; }

// Convex pieces (in the image's own space) that together cover the filled part.
std::vector<std::vector<Vec2>> FillRegions(const Image& image, Rect box) {
  const float f = image.fillAmount;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: return {Box({box.x, box.y, box.width * f, box.height})};
    case Image::FillMethod::Vertical: return {Box({box.x, box.y, box.width, box.height * f})};
    case Image::FillMethod::Radial360: break;
  }
  // Wedges around the centre, far enough out to cover the box; each at most half a turn so it stays convex.
  const Vec2 c = box.center();
  const float reach = std::hypot(box.width, box.height);
  // Clockwise is negative because y points up. A fill of 0.75 clockwise from Top sweeps -270
  // degrees in two pieces, 90 to -45 and -45 to -180.
  const float sweep = 360 * f * (image.fillClockwise ? -1 : 1);
  const int pieces = std::fabs(sweep) > 180 ? 2 : 1;
  std::vector<std::vector<Vec2>> regions;
  for (int p = 0; p < pieces; ++p) {
    float from = OriginDegrees(image.fillOrigin) + sweep * p / pieces, span = sweep / pieces;
    // Steps of at most 45 degrees keep the wedge's straight outer edges at least 0.92 of reach
    // from the centre, well beyond the box corners at half of reach.
    int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / 45)));
    std::vector<Vec2> wedge{c};
    for (int s = 0; s <= steps; ++s) {
      float a = (from + span * s / steps) * kPi / 180;
      wedge.push_back({c.x + reach * std::cos(a), c.y + reach * std::sin(a)});
    }
    regions.push_back(std::move(wedge));
  }
  return regions;
}

}  // namespace

void Image::Draw(Painter& painter, float alpha) {
  const Color c = DrawColor(alpha);
  if (c.a < kMinVisibleAlpha) return;
  const bool partial = type == Type::Filled && fillAmount < 1;
  if (partial && fillAmount <= 0) return;
  const RectTransform& rt = node()->rect();
  if (!sprite && !partial && cornerRadius <= 0) {
    painter.FillQuad(rt.GetWorldCorners(), c);
    return;
  }
  const Affine m = rt.LocalToWorld();
  // Lets through moving and positive scaling only. Under uneven scale the radius follows the
  // smaller factor: scales 2 and 1 with radius 10 give 10.
  if (!sprite && !partial && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    // Upright: the painter's own rounded rectangle, in canvas space.
    painter.FillRoundedRect(rt.WorldRect(), cornerRadius * std::min(m.a, m.d), c);
    return;
  }
  const Rect box = rt.rect();
  if (sprite && !partial) {
    painter.DrawSprite(sprite, m, box, c);
    return;
  }
  TransformPainter local(painter, m);
  auto content = [&] {
    if (sprite)
      sprite.draw(local, box, c);
    else if (cornerRadius > 0)
      local.FillRoundedRect(box, cornerRadius, c);
    else
      local.FillRect(box, c);
  };
  if (!partial) {
    content();
    return;
  }
  for (auto& region : FillRegions(*this, box)) {
    local.SetRegion(std::move(region));
    content();
  }
}

}  // namespace engine
