/*
 * Paints the voyage's cards, event scenes and small signs from plain shapes. The sprite functions
 * at the end return a name and a callback; when drawn, the callback sees the box and tint, mostly
 * through a Pen, and calls the painting helpers above. Nothing is remembered between draws, and
 * later shapes cover earlier ones, so the order of the calls is part of each picture. Card kinds
 * and event indexes go straight into arrays, so callers must pass values within their range.
 */
#include "ui/look/VoyageArt.h"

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

// Header colours: warm amber for supplies, red for health, green for physique; the measure cards
// are the deeper shade of the attribute they protect; mileage cards climb from grey to gold.
constexpr Color kKindColors[kCardKinds] = {
    kSuppliesColor,        kHealthColor,          kPhysiqueColor,        Color::Hex(0x9A6420),
    Color::Hex(0x8E2F5A),  Color::Hex(0x2F6E8E),  Color::Hex(0x7D8794),  Color::Hex(0x4C9A5B),
    Color::Hex(0x3F74C4),  Color::Hex(0x8A4FC2),  Color::Hex(0xE3A21A)};
// Shares its index with kKindColors and with the switch in DrawCard: 0 to 5 have an icon each, 6
// to 10 are the mileage cards. A change of order has to be made in all three.
const char* const kKindNames[kCardKinds] = {"物资", "健康", "体力", "补给", "治疗", "休整",
                                            "里程 A", "里程 B", "里程 C", "里程 D", "里程 E"};

// Supplies: a wooden crate with cross planks.
void IconCrate(const Pen& q) {
  // A dark box with a lighter face inset by 0.04 on each side, which leaves the frame showing.
  q.Round(0.22f, 0.24f, 0.56f, 0.46f, 0.03f, Color::Hex(0x9C6B35));
  q.Round(0.26f, 0.28f, 0.48f, 0.38f, 0.02f, Color::Hex(0xC48A4A));
  q.Line(0.27f, 0.29f, 0.73f, 0.65f, 0.05f, Color::Hex(0x8A5A2B));
  q.Line(0.27f, 0.65f, 0.73f, 0.29f, 0.05f, Color::Hex(0x8A5A2B));
  // Drawn last so that the middle plank hides the point where the two diagonals cross.
  q.Round(0.22f, 0.44f, 0.56f, 0.05f, 0.0f, Color::Hex(0x7A4E24));
}

// Health: a heart.
void IconHeart(const Pen& q, unsigned rgb) {
  // The two discs reach out to u 0.26 and 0.74; the triangle below starts almost as wide, at 0.265
  // and 0.735, so its sides carry on from their curves.
  q.Circle(0.39f, 0.55f, 0.13f, Color::Hex(rgb));
  q.Circle(0.61f, 0.55f, 0.13f, Color::Hex(rgb));
  q.Poly({{0.265f, 0.51f}, {0.735f, 0.51f}, {0.5f, 0.24f}}, Color::Hex(rgb));
  q.Circle(0.36f, 0.59f, 0.04f, Color::Hex(0xFFFFFF, 0.55f));
}

// Physique: a lightning bolt.
void IconBolt(const Pen& q, unsigned rgb) {
  // The zigzag is three triangles. The middle one shares its lower left edge with the upper blade
  // and its right corner with the lower blade, closing the gap between them.
  q.Poly({{0.56f, 0.74f}, {0.34f, 0.46f}, {0.50f, 0.46f}}, Color::Hex(rgb));
  q.Poly({{0.34f, 0.46f}, {0.66f, 0.49f}, {0.50f, 0.46f}}, Color::Hex(rgb));
  q.Poly({{0.50f, 0.49f}, {0.66f, 0.49f}, {0.44f, 0.20f}}, Color::Hex(rgb));
}

// Provision: a sack of grain tied at the neck.
void IconSack(const Pen& q) {
  q.Circle(0.5f, 0.40f, 0.2f, Color::Hex(0xC9A66B));
  q.Poly({{0.40f, 0.56f}, {0.60f, 0.56f}, {0.56f, 0.66f}, {0.44f, 0.66f}}, Color::Hex(0xC9A66B));
  // The tie goes over the seam where the neck meets the round body.
  q.Round(0.40f, 0.56f, 0.20f, 0.035f, 0.01f, Color::Hex(0x8A5A2B));
  // The outer ears lean away from the middle: the one at 0.43 ends at 0.388, the one at 0.57 at
  // 0.612, and the centre one stays upright.
  for (float u : {0.43f, 0.5f, 0.57f}) q.Line(u, 0.66f, u + (u - 0.5f) * 0.6f, 0.74f, 0.02f, Color::Hex(0xD9B25A));
  q.Circle(0.5f, 0.38f, 0.06f, Color::Hex(0xE8C98A));
}

// Treatment: a medicine bottle with a white cross.
void IconBottle(const Pen& q) {
  q.Round(0.33f, 0.22f, 0.34f, 0.40f, 0.06f, Color::Hex(0x5FA7B5));
  q.Round(0.42f, 0.60f, 0.16f, 0.10f, 0.02f, Color::Hex(0x5FA7B5));
  q.Round(0.40f, 0.69f, 0.20f, 0.06f, 0.02f, Color::Hex(0x8A5A2B));
  // Both bars of the cross are centred on (0.5, 0.42), the middle of the bottle's body.
  q.Round(0.46f, 0.30f, 0.08f, 0.24f, 0.01f, Color::Hex(0xFFFFFF));
  q.Round(0.38f, 0.38f, 0.24f, 0.08f, 0.01f, Color::Hex(0xFFFFFF));
}

// Rest: a crescent moon and two stars over a calm line.
void IconMoon(const Pen& q, Color body) {
  q.Circle(0.47f, 0.50f, 0.20f, Color::Hex(0xF3D77A));
  // The crescent is a full disc partly painted over, so `body` has to be the colour that already
  // lies behind the moon; another one would show as a blot.
  q.Circle(0.56f, 0.56f, 0.17f, body);
  q.Circle(0.68f, 0.34f, 0.025f, Color::Hex(0xF3D77A));
  q.Circle(0.30f, 0.70f, 0.02f, Color::Hex(0xF3D77A));
}

// Mileage: a compass rose, with one star per rarity step under it.
void IconCompass(const Pen& q, Color color, int stars) {
  q.Circle(0.5f, 0.50f, 0.22f, color);
  q.Circle(0.5f, 0.50f, 0.18f, Color::Hex(0xF8EFD9));
  q.Poly({{0.5f, 0.70f}, {0.45f, 0.50f}, {0.55f, 0.50f}}, Color::Hex(0xC2453B));
  q.Poly({{0.5f, 0.30f}, {0.55f, 0.50f}, {0.45f, 0.50f}}, Color::Hex(0x3B2A1A));
  q.Poly({{0.30f, 0.50f}, {0.5f, 0.46f}, {0.5f, 0.54f}}, Color::Hex(0x7A6A55));
  q.Poly({{0.70f, 0.50f}, {0.5f, 0.54f}, {0.5f, 0.46f}}, Color::Hex(0x7A6A55));
  // The hub covers the spot where the bases of the four needles meet.
  q.Circle(0.5f, 0.50f, 0.025f, color);
  // Centres the row whatever its length: three stars start at 0.4 and end at 0.6, five run from
  // 0.3 to 0.7.
  const float gap = 0.1f, first = 0.5f - gap * (stars - 1) / 2;
  for (int i = 0; i < stars; ++i) {
    const float u = first + gap * i, v = 0.17f, r = 0.035f;
    // A star is three overlapping triangles: this one gives the top point and the two arms, the
    // next fills the body and the last adds the two feet.
    q.Poly({{u, v + r}, {u - r * 0.95f, v - r * 0.3f}, {u + r * 0.95f, v - r * 0.3f}}, color);
    q.Poly({{u, v - r * 0.75f}, {u - r * 0.6f, v + r * 0.05f}, {u + r * 0.6f, v + r * 0.05f}},
           color);
    q.Poly({{u - r * 0.6f, v - r * 1.0f}, {u + r * 0.6f, v - r * 1.0f}, {u, v - r * 0.2f}}, color);
  }
}

// `kind` must lie in 0 to 10, since it indexes the colours and names unchecked. The layers go down
// as rim, paper, header, disc and icon.
void DrawCard(const Pen& q, int kind) {
  const Color paper = Color::Hex(0xF4E4C1);
  q.p.FillRoundedRect(q.box, q.W(0.09f), q.C(kRim));
  // The inset is measured by the width on all four sides, so the rim is equally thick on a tall
  // card: 5 units on one 200 wide.
  const Rect inner{q.box.x + q.W(0.025f), q.box.y + q.W(0.025f), q.box.width - q.W(0.05f), q.box.height - q.W(0.05f)};
  q.p.FillRoundedRect(inner, q.W(0.07f), q.C(paper));
  // Header band with the kind's colour and its name.
  const Rect header{inner.x, inner.y + inner.height * 0.80f, inner.width, inner.height * 0.20f};
  q.p.FillRoundedRect(header, q.W(0.07f), q.C(kKindColors[kind]));
  // Squares off the lower half of the band, since only its top corners should follow the rounding
  // of the card.
  q.p.FillRect({header.x, header.y, header.width, header.height * 0.5f}, q.C(kKindColors[kind]));
  engine::TextStyle style;
  // The text size follows the card: at 200 × 300 the inner height is 290, the header 58 and the
  // font 31.
  style.fontSize = static_cast<int>(header.height * 0.55f);
  style.color = q.C(kAccentText);
  style.hAlign = engine::HAlign::Center;
  style.vAlign = engine::VAlign::Middle;
  style.bold = true;
  style.wrap = false;
  q.p.DrawText(kKindNames[kind], header, style, 1);
  // A soft disc behind the icon, in the kind's colour.
  q.Circle(0.5f, 0.47f, 0.31f, kKindColors[kind].WithAlpha(0.16f));
  switch (kind) {
    case 0: IconCrate(q); break;
    case 1: IconHeart(q, 0xD2473C); break;
    case 2: IconBolt(q, 0x3E9E52); break;
    case 3: IconSack(q); break;
    case 4: IconBottle(q); break;
    // The moon is cut out with the colour of the disc behind it: 0.16 of the way from paper to the
    // kind's colour is what the disc's 0.16 opacity produces over the paper.
    case 5: IconMoon(q, engine::Lerp(paper, kKindColors[kind], 0.16f)); break;
    // Kinds 6 to 10 get one to five stars.
    default: IconCompass(q, kKindColors[kind], kind - 5); break;
  }
}

// A three-masted silhouette: hull, masts, sails. `tilt` leans it (storm), in degrees.
void DrawShip(const Pen& q, float u, float v, float size, float tilt, Color hull, Color sail) {
  // A positive tilt turns the ship anticlockwise, so its masts lean to the left.
  const float rad = tilt * kPi / 180, cs = std::cos(rad), sn = std::sin(rad);
  auto P = [&](float x, float y) {  // ship space: x, y in units of size, origin at the waterline
    const float rx = x * cs - y * sn, ry = x * sn + y * cs;
    // u and v are fractions of different sides, so the height is corrected by width / height to
    // keep the ship's proportions. In a box twice as wide as high, a size of 0.22 makes one ship
    // unit 0.44 of the height, the same length as 0.22 of the width.
    return Vec2{u + rx * size, v + ry * size * q.box.width / q.box.height};
  };
  std::vector<Vec2> hullPts{P(-0.5f, 0.12f), P(0.55f, 0.12f), P(0.36f, -0.08f), P(-0.36f, -0.08f)};
  q.Poly({hullPts[0], hullPts[1], hullPts[2], hullPts[3]}, hull);
  for (float x : {-0.22f, 0.05f, 0.3f}) {
    const Vec2 a = P(x, 0.12f), b = P(x, 0.72f);
    q.Line(a.x, a.y, b.x, b.y, size * 0.03f, hull);
  }
  // Each sail has its upright edge just right of its mast at -0.22, 0.05 or 0.3; the first two
  // spread to the left, the third to the right.
  q.Poly({P(-0.2f, 0.62f), P(-0.2f, 0.2f), P(-0.44f, 0.22f)}, sail);
  q.Poly({P(0.07f, 0.70f), P(0.07f, 0.2f), P(-0.18f, 0.22f)}, sail);
  q.Poly({P(0.32f, 0.62f), P(0.32f, 0.22f), P(0.52f, 0.22f)}, sail);
  // The pennant hangs from the top of the middle mast and keeps its accent colour whatever hull
  // and sail are given.
  const Vec2 f0 = P(0.05f, 0.72f), f1 = P(0.17f, 0.68f), f2 = P(0.05f, 0.64f);
  q.Poly({f0, f1, f2}, Color::Hex(0xE0872F));
}

// Rows of swells across the sea band from v0 down to v1.
void Swells(const Pen& q, float v0, float v1, Color c, int rows, float amplitude) {
  for (int r = 0; r < rows; ++r) {
    // Rows sit in the middle of equal strips, never on the band's edges: four rows from 0.40 to
    // 0.05 lie at about 0.36, 0.27, 0.18 and 0.09.
    const float v = engine::Lerp(v0, v1, (r + 0.5f) / rows);
    // Shifts each row against the one before, so the crests do not line up in columns: the first
    // four start 0, 0.17, 0.14 and 0.11 further right.
    const float phase = r * 0.37f;
    for (float u = -0.1f + std::fmod(phase, 0.2f); u < 1.1f; u += 0.2f)
      q.Poly({{u, v}, {u + 0.1f, v + amplitude}, {u + 0.2f, v}}, c);
  }
}

// The scenes call this last, as their skies, seas and swells would otherwise cover the rim. Its
// thickness comes from the width on all four sides, 12 units on a picture 1000 wide.
void Frame(const Pen& q) {
  // The parchment rim every picture sits in.
  const float t = q.W(0.012f);
  const Rect b = q.box;
  q.p.FillRect({b.x, b.y, b.width, t}, q.C(kRim));
  q.p.FillRect({b.x, b.y + b.height - t, b.width, t}, q.C(kRim));
  q.p.FillRect({b.x, b.y, t, b.height}, q.C(kRim));
  q.p.FillRect({b.x + b.width - t, b.y, t, b.height}, q.C(kRim));
}

// Sky and sea meet at v 0.45, so moving the horizon means changing both gradients. The ship floats
// a little lower, at 0.40, with the sea already painted behind it.
void CalmSea(const Pen& q) {
  q.p.FillVerticalGradient(q.R(0, 0.45f, 1, 0.55f), q.C(0x7FC3E8), q.C(0xF6E2B3));
  q.Circle(0.78f, 0.72f, 0.08f, Color::Hex(0xFFF1C1));
  // The halo has the sun's own colour, so laying it over the disc changes only the ring around it.
  q.Circle(0.78f, 0.72f, 0.11f, Color::Hex(0xFFF1C1, 0.25f));
  for (float u : {0.15f, 0.42f}) {
    q.Round(u, 0.78f, 0.16f, 0.05f, 0.025f, Color::Hex(0xFFFFFF, 0.8f));
    q.Round(u + 0.04f, 0.81f, 0.09f, 0.05f, 0.025f, Color::Hex(0xFFFFFF, 0.8f));
  }
  q.p.FillVerticalGradient(q.R(0, 0, 1, 0.45f), q.C(0x2F86B8), q.C(0x123E66));
  Swells(q, 0.40f, 0.05f, Color::Hex(0x6FB6DA, 0.35f), 4, 0.018f);
  DrawShip(q, 0.4f, 0.40f, 0.22f, 0, Color::Hex(0x3B2A1A), Color::Hex(0xF4E4C1));
  Frame(q);
}

void Storm(const Pen& q) {
  q.p.FillVerticalGradient(q.R(0, 0.4f, 1, 0.6f), q.C(0x2A3340), q.C(0x55606E));
  for (float u : {0.05f, 0.35f, 0.62f})
    q.Round(u, 0.80f, 0.34f, 0.14f, 0.06f, Color::Hex(0x1B222B, 0.9f));
  q.Poly({{0.70f, 0.82f}, {0.62f, 0.62f}, {0.67f, 0.62f}}, Color::Hex(0xFFE27A));
  q.Poly({{0.62f, 0.62f}, {0.72f, 0.64f}, {0.67f, 0.62f}}, Color::Hex(0xFFE27A));
  q.Poly({{0.67f, 0.64f}, {0.72f, 0.64f}, {0.63f, 0.46f}}, Color::Hex(0xFFE27A));
  // The drops are scattered by multiples wrapped with fmod instead of random numbers, so the rain
  // falls in the same places at every draw. Drop 8, for instance, starts at u 0.096 and v 0.794.
  for (int i = 0; i < 26; ++i) {
    const float u = std::fmod(i * 0.137f, 1.0f), v = 0.45f + std::fmod(i * 0.293f, 0.5f);
    q.Line(u, v, u - 0.03f, v - 0.08f, 0.004f, Color::Hex(0xB8C7D6, 0.6f));
  }
  q.p.FillVerticalGradient(q.R(0, 0, 1, 0.42f), q.C(0x1E3E55), q.C(0x0B1B2B));
  Swells(q, 0.42f, 0.05f, Color::Hex(0x0B1B2B), 3, 0.07f);
  DrawShip(q, 0.38f, 0.34f, 0.22f, 14, Color::Hex(0x120C08), Color::Hex(0xB8AE98));
  // These nearer waves are painted after the ship, which puts them in front of it, while the
  // darker rows above lie behind it.
  Swells(q, 0.22f, 0.0f, Color::Hex(0x2C5872, 0.9f), 2, 0.06f);
  Frame(q);
}

void Disease(const Pen& q) {
  q.p.FillVerticalGradient(q.R(0, 0.42f, 1, 0.58f), q.C(0x6F8A52), q.C(0xB9C48F));
  q.Circle(0.25f, 0.75f, 0.07f, Color::Hex(0xE4E8B0, 0.8f));
  q.p.FillVerticalGradient(q.R(0, 0, 1, 0.42f), q.C(0x3E6B57), q.C(0x1C3A33));
  Swells(q, 0.40f, 0.05f, Color::Hex(0x7FA88A, 0.3f), 4, 0.02f);
  // The flag below has fixed coordinates that fit this ship: its middle mast stands at 0.5 + 0.05
  // × 0.22 = 0.511. Moving or resizing the ship means moving the flag too.
  DrawShip(q, 0.5f, 0.40f, 0.22f, 0, Color::Hex(0x2E2A20), Color::Hex(0xCFCFA8));
  // The yellow quarantine flag at the masthead, and fog drifting over the deck.
  q.Poly({{0.51f, 0.78f}, {0.60f, 0.74f}, {0.51f, 0.70f}}, Color::Hex(0xF2D43D));
  // The patches are 0.2 wide but only 0.14 apart, so they overlap sideways, while their height
  // cycles through 0.34, 0.39 and 0.44.
  for (int i = 0; i < 7; ++i)
    q.Round(0.02f + i * 0.14f, 0.34f + (i % 3) * 0.05f, 0.2f, 0.05f, 0.025f, Color::Hex(0xC9D9A5, 0.35f));
  // Six specks climb from v 0.5 to 0.75 across three columns, alternating between radius 0.012 and
  // 0.02.
  for (int i = 0; i < 6; ++i)
    q.Circle(0.66f + (i % 3) * 0.07f, 0.5f + i * 0.05f, 0.012f + (i % 2) * 0.008f, Color::Hex(0xA7D47A, 0.7f));
  Frame(q);
}

void Famine(const Pen& q) {
  q.p.FillVerticalGradient(q.R(0, 0.42f, 1, 0.58f), q.C(0xE0872F), q.C(0xF6D37A));
  q.Circle(0.5f, 0.62f, 0.13f, Color::Hex(0xFFF0B8));
  q.Circle(0.5f, 0.62f, 0.18f, Color::Hex(0xFFF0B8, 0.25f));
  q.p.FillVerticalGradient(q.R(0, 0, 1, 0.42f), q.C(0x8F5A2E), q.C(0x4A2C18));
  Swells(q, 0.40f, 0.05f, Color::Hex(0xE0A55A, 0.25f), 3, 0.012f);
  DrawShip(q, 0.3f, 0.40f, 0.2f, 0, Color::Hex(0x2A1A0E), Color::Hex(0xE8D3A8));
  // An empty bowl and a fish skeleton on the sand-coloured sea.
  q.p.FillPie(q.At(0.74f, 0.22f), q.W(0.08f), 180, 180, q.C(0xD9C29A));
  // The rim runs 0.005 past the bowl on both sides and covers its flat upper edge.
  q.Round(0.655f, 0.215f, 0.17f, 0.012f, 0.006f, Color::Hex(0x7A4E24));
  q.Line(0.56f, 0.1f, 0.74f, 0.1f, 0.008f, Color::Hex(0xF4E4C1));
  // Each pass draws one pair of ribs, up and down from the spine, both slanting away from the tail
  // fin on the right.
  for (float u : {0.6f, 0.64f, 0.68f}) {
    q.Line(u, 0.1f, u - 0.015f, 0.14f, 0.006f, Color::Hex(0xF4E4C1));
    q.Line(u, 0.1f, u - 0.015f, 0.06f, 0.006f, Color::Hex(0xF4E4C1));
  }
  q.Poly({{0.74f, 0.1f}, {0.78f, 0.13f}, {0.78f, 0.07f}}, Color::Hex(0xF4E4C1));
  Frame(q);
}

void Between(const Pen& q) {
  q.p.FillVerticalGradient(q.R(0, 0.42f, 1, 0.58f), q.C(0x0E1F3D), q.C(0x3C4F7A));
  q.Circle(0.72f, 0.74f, 0.06f, Color::Hex(0xF4E4C1));
  // A crescent made as in IconMoon, but with a fixed cover colour: it has to be chosen again by
  // hand if the gradient of the sky changes.
  q.Circle(0.745f, 0.755f, 0.05f, Color::Hex(0x13284A));
  // The wrapped multiples keep the 18 stars in place from draw to draw, and between v 0.55 and
  // 0.97, clear of the horizon at 0.42.
  for (int i = 0; i < 18; ++i)
    q.Circle(std::fmod(i * 0.173f + 0.05f, 1.0f), 0.55f + std::fmod(i * 0.217f, 0.42f), 0.004f,
             Color::Hex(0xFFFFFF, 0.8f));
  q.p.FillVerticalGradient(q.R(0, 0, 1, 0.42f), q.C(0x13315C), q.C(0x081A33));
  Swells(q, 0.40f, 0.05f, Color::Hex(0x5DA9C9, 0.2f), 4, 0.015f);
  DrawShip(q, 0.45f, 0.40f, 0.2f, 0, Color::Hex(0x040C1A), Color::Hex(0x8FA4C4));
  Frame(q);
}

}  // namespace

engine::Color CardColor(int kind) { return kKindColors[kind]; }

// The kind is captured by value because the callback runs later, when this call's argument is
// gone.
engine::Sprite CardSprite(int kind) {
  return {"voyage/card_" + std::to_string(kind),
          [kind](Painter& p, const Rect& box, Color tint) { DrawCard(Pen{p, box, tint}, kind); }};
}

// `index` must be 0 to 4, in the order of the table: calm sea, storm, disease, famine, between.
engine::Sprite EventPicture(int index) {
  static constexpr void (*kDraw[5])(const Pen&) = {CalmSea, Storm, Disease, Famine, Between};
  return {"voyage/event_" + std::to_string(index),
          [index](Painter& p, const Rect& box, Color tint) {
            p.PushClip(box);  // the swells run past the edges
            kDraw[index](Pen{p, box, tint});
            // Has to match the PushClip above, or whatever is drawn next would still be cut to
            // this picture's box.
            p.PopClip();
          }};
}

// Counts backwards from 里程卡05: number 0 shows that card and each higher number the kind one below.
// The result has to remain a valid card kind, as CardSprite does not check it.
engine::Sprite MileagePicture(int number) { return CardSprite(static_cast<int>(卡片类型::里程卡05) - number); }

engine::Sprite ShipSprite() {
  return {"voyage/ship", [](Painter& p, const Rect& box, Color tint) {
            const Pen q{p, box, tint};
            // At size 0.9 the hull reaches from u 0.03 to 0.975; the origin is set at 0.48 because
            // the bow sticks out further than the stern.
            DrawShip(q, 0.48f, 0.2f, 0.9f, 0, Color::Hex(0x3B2A1A), Color::Hex(0xF4E4C1));
          }};
}

engine::Sprite RareBurstSprite() {
  return {"voyage/rare_burst", [](Painter& p, const Rect& box, Color tint) {
            const Pen q{p, box, tint};
            const Vec2 c = box.center();
            // The shorter side sets the radius, so the burst stays a circle inside a box that is
            // not square.
            const float r = std::min(box.width, box.height) / 2;
            for (int i = 0; i < 16; ++i) {
              // Sixteen rays stand 22.5 degrees apart and are 8 degrees wide, which leaves gaps of
              // 14.5 degrees; odd and even ones differ in shade.
              const float a0 = (i * 22.5f - 4) * kPi / 180, a1 = (i * 22.5f + 4) * kPi / 180;
              p.FillPolygon({c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}},
                            q.C(i % 2 ? 0xFFD35A : 0xFFF1B0, 0.55f));
            }
            p.FillCircle(c, r * 0.45f, q.C(0xFFE27A, 0.35f));
            // Ten sparks, one every 36 degrees, at distances cycling through 0.55, 0.63 and 0.71
            // of the radius so that they do not form a plain ring.
            for (int i = 0; i < 10; ++i) {
              const float a = i * 36 * kPi / 180, d = r * (0.55f + 0.08f * (i % 3));
              p.FillCircle({c.x + d * std::cos(a), c.y + d * std::sin(a)}, r * 0.025f, q.C(0xFFFFFF, 0.9f));
            }
          }};
}

// The numbering differs from EventPicture's: here 0 is disease and 1 storm, there 1 is storm and 2
// disease, so an index for one must not be passed to the other. Any value other than 0 and 1 draws
// the famine bowl.
engine::Sprite DebuffIcon(int which) {
  return {"voyage/debuff_" + std::to_string(which), [which](engine::Painter& p, const engine::Rect& box, engine::Color tint) {
            const Pen q{p, box, tint};
            switch (which) {
              case 0:  // disease: a cross
                q.Round(0.38f, 0.1f, 0.24f, 0.8f, 0.06f, kParchmentLight);
                q.Round(0.1f, 0.38f, 0.8f, 0.24f, 0.06f, kParchmentLight);
                break;
              case 1:  // storm: a lightning bolt
                // The two blades overlap between v 0.45 and 0.55, which joins them into one bolt.
                q.Poly({{0.58f, 0.95f}, {0.22f, 0.45f}, {0.48f, 0.45f}}, kParchmentLight);
                q.Poly({{0.48f, 0.55f}, {0.78f, 0.55f}, {0.40f, 0.05f}}, kParchmentLight);
                break;
              default:  // famine: an empty bowl and its rim
                q.p.FillPie(q.At(0.5f, 0.55f), q.W(0.42f), 180, 180, q.C(kParchmentLight));
                q.Round(0.04f, 0.52f, 0.92f, 0.1f, 0.05f, kParchmentLight);
                break;
            }
          }};
}

engine::Sprite ChestSprite() {
  return {"voyage/chest", [](Painter& p, const Rect& box, Color tint) {
            const Pen q{p, box, tint};
            q.Circle(0.5f, 0.5f, 0.5f, Color::Hex(0xE0872F));
            q.Circle(0.5f, 0.5f, 0.44f, Color::Hex(0x13315C));
            q.Round(0.22f, 0.26f, 0.56f, 0.30f, 0.03f, Color::Hex(0x9C6B35));
            // The lid is the upper half of a disc whose radius, 0.28, is half the chest's width;
            // it rests on the body's top edge at 0.26 + 0.30 = 0.56.
            q.p.FillPie(q.At(0.5f, 0.56f), q.W(0.28f), 0, 180, q.C(0xB07A3E));
            // The band covers the seam between lid and body, and the lock goes on top of it.
            q.Round(0.22f, 0.53f, 0.56f, 0.05f, 0.0f, Color::Hex(0xE3A21A));
            q.Round(0.46f, 0.44f, 0.08f, 0.12f, 0.02f, Color::Hex(0xFFD35A));
            for (float u : {0.3f, 0.7f}) q.Round(u - 0.025f, 0.26f, 0.05f, 0.57f, 0.0f, Color::Hex(0xE3A21A, 0.8f));
          }};
}

engine::Sprite PlateSprite() {
  return {"voyage/plate", [](Painter& p, const Rect& box, Color tint) {
            const Pen q{p, box, tint};
            // Uses the same radii and colours as AddPanel, but the rim lies inside the box here: a
            // 400 × 200 plate has 384 × 184 of paper.
            p.FillRoundedRect(box, kPanelRadius + 4, q.C(kRim));
            p.FillRoundedRect({box.x + 8, box.y + 8, box.width - 16, box.height - 16}, kPanelRadius, q.C(kParchment));
          }};
}

}  // namespace look
