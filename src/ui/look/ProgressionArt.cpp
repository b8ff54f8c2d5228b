/*
 * Paints the skill badges and the small progression emblems from discs, rings, polygons and
 * strokes. Sizes are mostly fractions of the box, so the pictures scale with it, and shapes
 * painted later cover earlier ones, which makes the order of calls part of each drawing. A skill
 * badge takes both its colour and its symbol from the same two numbers: BadgeColor picks the disc
 * and Glyph paints on top of it.
 */
#include "ui/look/ProgressionArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "ui/look/PageLook.h"
#include "ui/look/ShapePen.h"

namespace look {

namespace {

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

// Attribute colours: red health, green physique, amber supplies; blue for the sea (mileage) and the
// accent for action points.
Color BadgeColor(int skillType, int attribute) {
  // Types 3 and 5 are settled before the attribute is looked at: type 3 with attribute 1 gets the
  // accent, not the health red.
  if (skillType == 3) return kAccent;
  if (skillType == 5) return Color::Hex(0x2F78B0);
  switch (attribute) {
    case 1: return kHealthColor;
    case 2: return kPhysiqueColor;
    default: return kSuppliesColor;
  }
}

// A five-pointed star as five triangles around a pentagon.
void Star(Painter& p, Vec2 c, float outer, float inner, Color color) {
  std::vector<Vec2> core;
  for (int i = 0; i < 5; ++i) {
    // The first tip points straight up at 90 degrees and the others follow every 72. The inner
    // corners lie 36 degrees to either side of a tip, so the first triangle has them at 54 and 126
    // degrees.
    const float a = kPi / 2 + i * 2 * kPi / 5;
    const float b = a + kPi / 5;
    const Vec2 tip{c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
    const Vec2 left{c.x + inner * std::cos(a - kPi / 5), c.y + inner * std::sin(a - kPi / 5)};
    const Vec2 right{c.x + inner * std::cos(b), c.y + inner * std::sin(b)};
    p.FillPolygon({tip, left, right}, color);
    // One inner corner per tip is enough, because each triangle's other corner is the one its
    // neighbour stored. The five form the pentagon that fills the middle.
    core.push_back(right);
  }
  p.FillPolygon(core, color);
}

void Glyph(const Pen& q, int skillType, int attribute, Color ink) {
  Painter& p = q.p;
  const Rect& b = q.box;
  // Heights are scaled by the width too, so the glyphs keep their proportions but sit properly
  // only in a square box.
  const float w = b.width;
  // The ink darkened, for the inner lines of a glyph.
  const auto shade = [ink](float alpha) { return Color{ink.r * 0.2f, ink.g * 0.2f, ink.b * 0.2f, ink.a * alpha}; };
  switch (skillType) {
    case 1: {  // a card with a plus: one more card of the kind
      p.FillRoundedRect({b.x + 0.30f * w, b.y + 0.24f * w, 0.34f * w, 0.48f * w}, 0.05f * w, ink);
      // The darker face is inset by 0.06 of the width on all four sides, which leaves a border in
      // the ink colour: 0.30 to 0.64 outside, 0.36 to 0.58 inside.
      p.FillRoundedRect({b.x + 0.36f * w, b.y + 0.30f * w, 0.22f * w, 0.36f * w}, 0.03f * w, shade(0.35f));
      p.StrokeLine(q.At(0.70f, 0.58f), q.At(0.70f, 0.82f), 0.07f * w, ink);
      p.StrokeLine(q.At(0.58f, 0.70f), q.At(0.82f, 0.70f), 0.07f * w, ink);
      break;
    }
    case 2: {  // a falling arrow: the daily loss shrinks
      // The shaft ends at 0.44, slightly below the head's base at 0.46, so the two overlap without
      // a gap.
      p.FillRoundedRect({b.x + 0.42f * w, b.y + 0.44f * w, 0.16f * w, 0.32f * w}, 0.03f * w, ink);
      p.FillPolygon({q.At(0.28f, 0.46f), q.At(0.72f, 0.46f), q.At(0.50f, 0.20f)}, ink);
      break;
    }
    case 3: {  // a lightning bolt: more action every day
      p.FillPolygon({q.At(0.56f, 0.82f), q.At(0.34f, 0.48f), q.At(0.52f, 0.48f)}, ink);
      // The lower half is the upper one turned half a circle about the centre: the tip at 0.56,
      // 0.82 becomes 0.44, 0.18. A change to one half needs the same change in the other.
      p.FillPolygon({q.At(0.48f, 0.52f), q.At(0.66f, 0.52f), q.At(0.44f, 0.18f)}, ink);
      p.FillPolygon({q.At(0.34f, 0.48f), q.At(0.66f, 0.52f), q.At(0.52f, 0.48f), q.At(0.48f, 0.52f)}, ink);
      break;
    }
    case 4: {  // a shield: fewer storms, diseases and famines
      // The corners are listed in order around the outline, from the flat top down to the point at
      // 0.20.
      p.FillPolygon({q.At(0.30f, 0.74f), q.At(0.70f, 0.74f), q.At(0.70f, 0.48f), q.At(0.50f, 0.20f),
                     q.At(0.30f, 0.48f)},
                    ink);
      p.StrokeLine(q.At(0.50f, 0.30f), q.At(0.50f, 0.68f), 0.05f * w, shade(0.4f));
      break;
    }
    default: {  // a ship's wheel with the card's number of spokes lit
      const Vec2 c = q.At(0.5f, 0.5f);
      // The spokes reach out to 0.31 of the width, past the ring's outer edge at 0.23, and so end
      // in handles.
      p.FillRing(c, 0.17f * w, 0.23f * w, ink);
      for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const Vec2 out{c.x + 0.31f * w * std::cos(a), c.y + 0.31f * w * std::sin(a)};
        // Spokes are counted from the right, 45 degrees apart. With attribute 3 those at 0, 45 and
        // 90 degrees are thick; 0 thickens none, and 8 or more thickens all of them.
        p.StrokeLine(c, out, (i < attribute ? 0.06f : 0.035f) * w, ink);
      }
      p.FillCircle(c, 0.08f * w, ink);
      break;
    }
  }
}

}  // namespace

engine::Sprite SkillBadge(int skillType, int attribute) {
  // Both numbers go into the name, so different badges never share one: type 1 with attribute 2 is
  // "look/skill_1_2".
  return {"look/skill_" + std::to_string(skillType) + "_" + std::to_string(attribute),
          [skillType, attribute](Painter& p, const Rect& b, Color tint) {
            const Pen q{p, b, tint};
            const Vec2 c = q.At(0.5f, 0.5f);
            const float r = b.width / 2;
            // Each disc leaves a band of the one beneath. In a box 100 wide the radii are 50, 45
            // and 40, giving a rim and a light ring of 5 each.
            p.FillCircle(c, r, q.C(kRim));
            p.FillCircle(c, r * 0.90f, q.C(kParchmentLight));
            p.FillCircle(c, r * 0.80f, q.C(BadgeColor(skillType, attribute)));
            Glyph(q, skillType, attribute, q.C(kAccentText));
          }};
}

engine::Sprite PlusBadge() {
  return {"look/plus", [](Painter& p, const Rect& b, Color tint) {
            const Pen q{p, b, tint};
            const Vec2 c = q.At(0.5f, 0.5f);
            p.FillCircle(c, b.width / 2, q.C(kAccentText));
            // The border is a fixed 4 units, unlike the plus, which grows with the box.
            p.FillCircle(c, b.width / 2 - 4, q.C(kAccent));
            p.StrokeLine(q.At(0.5f, 0.24f), q.At(0.5f, 0.76f), 0.16f * b.width, q.C(kAccentText));
            p.StrokeLine(q.At(0.24f, 0.5f), q.At(0.76f, 0.5f), 0.16f * b.width, q.C(kAccentText));
          }};
}

engine::Sprite LockedShade() {
  return {"look/locked", [](Painter& p, const Rect& b, Color tint) {
            const Pen q{p, b, tint};
            // The shade is translucent, so the picture beneath still shows. Its radius matches a
            // skill badge's light disc, so over a badge of the same size the outer rim stays
            // bright.
            p.FillCircle(q.At(0.5f, 0.5f), b.width * 0.45f, q.C(kNight.WithAlpha(0.45f)));
            const Color metal = q.C(kParchmentLight);
            // The ring becomes the padlock's shackle once the body, painted next in the same
            // colour, covers its lower part.
            p.FillRing(q.At(0.5f, 0.56f), b.width * 0.09f, b.width * 0.14f, metal);
            p.FillRoundedRect({b.x + 0.34f * b.width, b.y + 0.30f * b.height, 0.32f * b.width, 0.24f * b.height},
                              0.04f * b.width, metal);
            p.FillCircle(q.At(0.5f, 0.43f), b.width * 0.035f, q.C(kInk));
          }};
}

engine::Sprite SkillPointStar() {
  return {"look/skill_point", [](Painter& p, const Rect& b, Color tint) {
            const Pen q{p, b, tint};
            const Vec2 c = q.At(0.5f, 0.5f);
            p.FillCircle(c, b.width / 2, q.C(kRim));
            p.FillCircle(c, b.width / 2 - 4, q.C(Color::Hex(0xF2C14E)));
            // In a box 100 wide the tips reach 34 from the centre, well inside the gold disc's
            // radius of 46.
            Star(p, c, b.width * 0.34f, b.width * 0.15f, q.C(kAccentText));
          }};
}

engine::Sprite Trophy() {
  return {"look/trophy", [](Painter& p, const Rect& b, Color tint) {
            const Pen q{p, b, tint};
            const Color gold = q.C(Color::Hex(0xE3A21A)), deep = q.C(Color::Hex(0xB07812));
            p.FillCircle(q.At(0.5f, 0.5f), b.width / 2, q.C(kNavy));
            // The handles are whole rings painted before the cup, which then hides their inner
            // halves.
            p.FillRing(q.At(0.30f, 0.62f), 0.07f * b.width, 0.12f * b.width, deep);
            p.FillRing(q.At(0.70f, 0.62f), 0.07f * b.width, 0.12f * b.width, deep);
            p.FillPolygon({q.At(0.30f, 0.76f), q.At(0.70f, 0.76f), q.At(0.62f, 0.48f), q.At(0.38f, 0.48f)}, gold);
            // Its diameter of 0.24 equals the cup's width at the bottom, 0.38 to 0.62, so it
            // rounds the cup off without a step.
            p.FillCircle(q.At(0.5f, 0.50f), 0.12f * b.width, gold);
            // The stem starts at 0.30, where the base ends, and rises to 0.44, into the rounded
            // bottom of the cup, so the parts stay joined.
            p.FillRoundedRect({b.x + 0.45f * b.width, b.y + 0.30f * b.height, 0.10f * b.width, 0.14f * b.height}, 0, deep);
            p.FillRoundedRect({b.x + 0.33f * b.width, b.y + 0.20f * b.height, 0.34f * b.width, 0.10f * b.height},
                              0.03f * b.width, gold);
          }};
}

engine::Sprite ClaimedSeal() {
  return {"look/claimed", [](Painter& p, const Rect& b, Color tint) {
            const Pen q{p, b, tint};
            const Vec2 c = q.At(0.5f, 0.5f);
            const Color red = q.C(Color::Hex(0xB23A2E));
            // Nothing is painted between the disc's edge at 0.34 and the ring's inner edge at
            // 0.40, so whatever lies beneath the seal shows through there.
            p.FillRing(c, b.width * 0.40f, b.width * 0.48f, red);
            p.FillCircle(c, b.width * 0.34f, red);
            p.StrokeLine(q.At(0.32f, 0.50f), q.At(0.45f, 0.36f), 0.08f * b.width, q.C(kParchmentLight));
            p.StrokeLine(q.At(0.45f, 0.36f), q.At(0.70f, 0.64f), 0.08f * b.width, q.C(kParchmentLight));
          }};
}

}  // namespace look
