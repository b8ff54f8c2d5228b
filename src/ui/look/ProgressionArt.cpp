#include "ui/look/ProgressionArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "ui/look/PageLook.h"

namespace look {

namespace {

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

Color Tint(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// Attribute colours: red health, green physique, amber supplies; blue for the sea (mileage) and the
// accent for action points.
Color BadgeColor(int skillType, int attribute) {
  if (skillType == 3) return kAccent;
  if (skillType == 5) return Color::Hex(0x2F78B0);
  switch (attribute) {
    case 1: return Color::Hex(0xC2453B);
    case 2: return Color::Hex(0x3E8E4F);
    default: return Color::Hex(0xC98A2B);
  }
}

Vec2 At(const Rect& b, float u, float v) { return {b.x + u * b.width, b.y + v * b.height}; }

// A five-pointed star as five triangles around a pentagon.
void Star(Painter& p, Vec2 c, float outer, float inner, Color color) {
  std::vector<Vec2> core;
  for (int i = 0; i < 5; ++i) {
    const float a = kPi / 2 + i * 2 * kPi / 5;
    const float b = a + kPi / 5;
    const Vec2 tip{c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
    const Vec2 left{c.x + inner * std::cos(a - kPi / 5), c.y + inner * std::sin(a - kPi / 5)};
    const Vec2 right{c.x + inner * std::cos(b), c.y + inner * std::sin(b)};
    p.FillPolygon({tip, left, right}, color);
    core.push_back(right);
  }
  p.FillPolygon(core, color);
}

void Glyph(Painter& p, const Rect& b, int skillType, int attribute, Color ink) {
  const float w = b.width;
  switch (skillType) {
    case 1: {  // a card with a plus: one more card of the kind
      p.FillRoundedRect({b.x + 0.30f * w, b.y + 0.24f * w, 0.34f * w, 0.48f * w}, 0.05f * w, ink);
      p.FillRoundedRect({b.x + 0.36f * w, b.y + 0.30f * w, 0.22f * w, 0.36f * w}, 0.03f * w, Tint(ink, {0.2f, 0.2f, 0.2f, 0.35f}));
      p.StrokeLine(At(b, 0.70f, 0.58f), At(b, 0.70f, 0.82f), 0.07f * w, ink);
      p.StrokeLine(At(b, 0.58f, 0.70f), At(b, 0.82f, 0.70f), 0.07f * w, ink);
      break;
    }
    case 2: {  // a falling arrow: the daily loss shrinks
      p.FillRoundedRect({b.x + 0.42f * w, b.y + 0.44f * w, 0.16f * w, 0.32f * w}, 0.03f * w, ink);
      p.FillPolygon({At(b, 0.28f, 0.46f), At(b, 0.72f, 0.46f), At(b, 0.50f, 0.20f)}, ink);
      break;
    }
    case 3: {  // a lightning bolt: more action every day
      p.FillPolygon({At(b, 0.56f, 0.82f), At(b, 0.34f, 0.48f), At(b, 0.52f, 0.48f)}, ink);
      p.FillPolygon({At(b, 0.48f, 0.52f), At(b, 0.66f, 0.52f), At(b, 0.44f, 0.18f)}, ink);
      p.FillPolygon({At(b, 0.34f, 0.48f), At(b, 0.66f, 0.52f), At(b, 0.52f, 0.48f), At(b, 0.48f, 0.52f)}, ink);
      break;
    }
    case 4: {  // a shield: fewer storms, diseases and famines
      p.FillPolygon({At(b, 0.30f, 0.74f), At(b, 0.70f, 0.74f), At(b, 0.70f, 0.48f), At(b, 0.50f, 0.20f),
                     At(b, 0.30f, 0.48f)},
                    ink);
      p.StrokeLine(At(b, 0.50f, 0.30f), At(b, 0.50f, 0.68f), 0.05f * w, Tint(ink, {0.2f, 0.2f, 0.2f, 0.4f}));
      break;
    }
    default: {  // a ship's wheel with the card's number of spokes lit
      const Vec2 c = At(b, 0.5f, 0.5f);
      p.FillRing(c, 0.17f * w, 0.23f * w, ink);
      for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const Vec2 out{c.x + 0.31f * w * std::cos(a), c.y + 0.31f * w * std::sin(a)};
        p.StrokeLine(c, out, (i < attribute ? 0.06f : 0.035f) * w, ink);
      }
      p.FillCircle(c, 0.08f * w, ink);
      break;
    }
  }
}

}  // namespace

engine::Sprite SkillBadge(int skillType, int attribute) {
  return {"look/skill_" + std::to_string(skillType) + "_" + std::to_string(attribute),
          [skillType, attribute](Painter& p, const Rect& b, Color tint) {
            const Vec2 c = At(b, 0.5f, 0.5f);
            const float r = b.width / 2;
            p.FillCircle(c, r, Tint(kRim, tint));
            p.FillCircle(c, r * 0.90f, Tint(kParchmentLight, tint));
            p.FillCircle(c, r * 0.80f, Tint(BadgeColor(skillType, attribute), tint));
            Glyph(p, b, skillType, attribute, Tint(kAccentText, tint));
          }};
}

engine::Sprite PlusBadge() {
  return {"look/plus", [](Painter& p, const Rect& b, Color tint) {
            const Vec2 c = At(b, 0.5f, 0.5f);
            p.FillCircle(c, b.width / 2, Tint(kAccentText, tint));
            p.FillCircle(c, b.width / 2 - 4, Tint(kAccent, tint));
            p.StrokeLine(At(b, 0.5f, 0.24f), At(b, 0.5f, 0.76f), 0.16f * b.width, Tint(kAccentText, tint));
            p.StrokeLine(At(b, 0.24f, 0.5f), At(b, 0.76f, 0.5f), 0.16f * b.width, Tint(kAccentText, tint));
          }};
}

engine::Sprite LockedShade() {
  return {"look/locked", [](Painter& p, const Rect& b, Color tint) {
            p.FillCircle(At(b, 0.5f, 0.5f), b.width * 0.45f, Tint(kNight.WithAlpha(0.45f), tint));
            const Color metal = Tint(kParchmentLight, tint);
            p.FillRing(At(b, 0.5f, 0.56f), b.width * 0.09f, b.width * 0.14f, metal);
            p.FillRoundedRect({b.x + 0.34f * b.width, b.y + 0.30f * b.height, 0.32f * b.width, 0.24f * b.height},
                              0.04f * b.width, metal);
            p.FillCircle(At(b, 0.5f, 0.43f), b.width * 0.035f, Tint(kInk, tint));
          }};
}

engine::Sprite SkillPointStar() {
  return {"look/skill_point", [](Painter& p, const Rect& b, Color tint) {
            const Vec2 c = At(b, 0.5f, 0.5f);
            p.FillCircle(c, b.width / 2, Tint(kRim, tint));
            p.FillCircle(c, b.width / 2 - 4, Tint(Color::Hex(0xF2C14E), tint));
            Star(p, c, b.width * 0.34f, b.width * 0.15f, Tint(kAccentText, tint));
          }};
}

engine::Sprite Trophy() {
  return {"look/trophy", [](Painter& p, const Rect& b, Color tint) {
            const Color gold = Tint(Color::Hex(0xE3A21A), tint), deep = Tint(Color::Hex(0xB07812), tint);
            p.FillCircle(At(b, 0.5f, 0.5f), b.width / 2, Tint(kNavy, tint));
            p.FillRing(At(b, 0.30f, 0.62f), 0.07f * b.width, 0.12f * b.width, deep);
            p.FillRing(At(b, 0.70f, 0.62f), 0.07f * b.width, 0.12f * b.width, deep);
            p.FillPolygon({At(b, 0.30f, 0.76f), At(b, 0.70f, 0.76f), At(b, 0.62f, 0.48f), At(b, 0.38f, 0.48f)}, gold);
            p.FillCircle(At(b, 0.5f, 0.50f), 0.12f * b.width, gold);
            p.FillRoundedRect({b.x + 0.45f * b.width, b.y + 0.30f * b.height, 0.10f * b.width, 0.14f * b.height}, 0, deep);
            p.FillRoundedRect({b.x + 0.33f * b.width, b.y + 0.20f * b.height, 0.34f * b.width, 0.10f * b.height},
                              0.03f * b.width, gold);
          }};
}

engine::Sprite ClaimedSeal() {
  return {"look/claimed", [](Painter& p, const Rect& b, Color tint) {
            const Vec2 c = At(b, 0.5f, 0.5f);
            const Color red = Tint(Color::Hex(0xB23A2E), tint);
            p.FillRing(c, b.width * 0.40f, b.width * 0.48f, red);
            p.FillCircle(c, b.width * 0.34f, red);
            p.StrokeLine(At(b, 0.32f, 0.50f), At(b, 0.45f, 0.36f), 0.08f * b.width, Tint(kParchmentLight, tint));
            p.StrokeLine(At(b, 0.45f, 0.36f), At(b, 0.70f, 0.64f), 0.08f * b.width, Tint(kParchmentLight, tint));
          }};
}

}  // namespace look
