/*
 * Builds the shared pieces of a page as small node trees and does the palette's colour arithmetic.
 * The Add functions place a node from its parent's middle, give it graphics and controls, and
 * mostly return the component a caller goes on to configure. Pictures are callbacks kept in
 * sprites: they run at drawing time with the box and tint of that moment, so they multiply the
 * tint in themselves through Tinted. Buttons, links and sliders finish with EnsureTapArea, which
 * reads the size they were placed with. The high-contrast theme lives outside the trees, in the
 * one colour map that UiSystem holds for every page.
 */
#include "ui/look/PageLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/tap_targets.h"
#include "engine/widgets/ui_system.h"

namespace look {

namespace {

// Multiplies channel by channel, alpha included, so fading a tint fades the picture: the veil's
// 0.72 under a tint alpha of 0.5 draws at 0.36.
engine::Color Tinted(engine::Color c, engine::Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

constexpr unsigned kSwell = 0x5DA9C9;
constexpr float kVeilAlpha = 0.72f;
constexpr float kKnob = 72;  // slider knob diameter: big enough for a finger whatever the track

// `center` is an offset from the parent's middle, not from a corner: {0, 0} puts the node exactly
// in the centre.
engine::Node* AddPlaced(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  engine::Node* n = parent->AddChild(name);
  n->rect().Place({0.5f, 0.5f}, center, size);
  return n;
}

}  // namespace

// The CanvasGroup sits on `root` while the returned node is its child, so code that wants the
// group has to look on the root it passed in.
engine::Node* AddPageRoot(engine::Node* root) {
  root->rect().Stretch();
  root->AddComponent<engine::CanvasGroup>();
  engine::Node* bg = root->AddChild("Bg");
  bg->rect().Stretch();
  return bg;
}

void AddSeaBackground(engine::Node* bg) {
  auto* image = bg->AddComponent<engine::Image>();
  image->sprite = {"look/sea", [](engine::Painter& p, const engine::Rect& box, engine::Color tint) {
                     p.FillVerticalGradient(box, Tinted(kSea, tint), Tinted(kAbyss, tint));
                     // Long swells, lighter towards the horizon.
                     for (int i = 0; i < 5; ++i) {
                       // The five bands lie between 0.10 and 0.34 of the height, their opacity
                       // rising from 0.08 to 0.20.
                       float y = box.y + box.height * (0.10f + 0.06f * i);
                       // Running 40 units past both sides keeps the rounded ends out of the box,
                       // so the bands look endless.
                       p.FillRoundedRect({box.x - 40, y, box.width + 80, 12}, 6,
                                         Tinted(engine::Color::Hex(kSwell, 0.08f + 0.03f * i), tint));
                     }
                   }};
}

engine::Image* AddDimCover(engine::Node* bg) {
  auto* cover = bg->AddComponent<engine::Image>();
  cover->sprite = {"look/dim", [](engine::Painter& p, const engine::Rect& box, engine::Color tint) {
                     p.FillRect(box, Tinted(kNight.WithAlpha(kVeilAlpha), tint));
                   }};
  return cover;
}

// The returned node has no graphic of its own. Rim is added before Paper so that the paper covers
// all but its edge, and content added to the panel later comes after both.
engine::Node* AddPanel(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  engine::Node* panel = AddPlaced(parent, name, center, size);
  // A darker rim under the paper gives the panel an edge on the blue.
  engine::Node* rim = panel->AddChild("Rim");
  rim->rect().Stretch();
  // Grows the rim by 8 units on each side: a 400 × 300 panel gets a 416 × 316 rim.
  rim->rect().SetOffsets({-8, -8}, {8, 8});
  auto* rimImage = rim->AddComponent<engine::Image>();
  rimImage->color = kRim;
  rimImage->cornerRadius = kPanelRadius + 4;
  // Taps are for the paper; the strip that sticks out around it takes none.
  rimImage->raycastTarget = false;
  engine::Node* paper = panel->AddChild("Paper");
  paper->rect().Stretch();
  auto* paperImage = paper->AddComponent<engine::Image>();
  paperImage->color = kParchment;
  paperImage->cornerRadius = kPanelRadius;
  return panel;
}

engine::Text* AddLabel(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Color color, engine::Vec2 center, engine::Vec2 size) {
  auto* label = AddPlaced(parent, name, center, size)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

engine::Button* AddButton(engine::Node* parent, const std::string& name, const std::string& label, bool primary,
                          engine::Vec2 center, engine::Vec2 size, int fontSize) {
  engine::Node* n = AddPlaced(parent, name, center, size);
  auto* face = n->AddComponent<engine::Image>();
  face->color = primary ? kAccent : kSea;
  // Half the height as radius makes the ends full half circles, e.g. 60 on a button 120 high.
  face->cornerRadius = size.y / 2;
  auto* button = n->AddComponent<engine::Button>();
  button->targetGraphic = face;
  AddLabel(n, "Label", label, fontSize, primary ? kAccentText : kParchmentLight, {0, 0}, size)->bold = true;
  // Comes after the label so that a "Hit" child can be moved below it, and after placing, since
  // the size decides whether one is needed.
  EnsureTapArea(n);
  return button;
}

engine::Button* AddLink(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vec2 center, engine::Vec2 size) {
  engine::Node* n = AddPlaced(parent, name, center, size);
  auto* face = n->AddComponent<engine::Image>();
  face->color = engine::Color::Clear();
  auto* button = n->AddComponent<engine::Button>();
  button->targetGraphic = face;
  AddLabel(n, "Label", text, fontSize, kAccentInk, {0, 0}, size)->bold = true;  // links sit on parchment
  EnsureTapArea(n);
  return button;
}

engine::Button* AddCloseButton(engine::Node* parent, const std::string& name, engine::Vec2 center, float diameter) {
  engine::Node* n = AddPlaced(parent, name, center, {diameter, diameter});
  auto* face = n->AddComponent<engine::Image>();
  face->sprite = {"look/close", [](engine::Painter& p, const engine::Rect& r, engine::Color tint) {
                    p.FillCircle(r.center(), r.width / 2, Tinted(kAccent, tint));
                    // The cross scales with the button: at a diameter of 100 its arms reach 22
                    // units from the middle both ways and are 10 thick, well inside the disc.
                    const float k = r.width * 0.22f, w = r.width * 0.1f;
                    const engine::Vec2 c = r.center();
                    p.StrokeLine({c.x - k, c.y - k}, {c.x + k, c.y + k}, w, Tinted(kAccentText, tint));
                    p.StrokeLine({c.x - k, c.y + k}, {c.x + k, c.y - k}, w, Tinted(kAccentText, tint));
                  }};
  auto* button = n->AddComponent<engine::Button>();
  button->targetGraphic = face;
  EnsureTapArea(n);
  return button;
}

engine::Slider* AddSlider(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  engine::Node* track = AddPlaced(parent, name, center, size);
  auto* groove = track->AddComponent<engine::Image>();
  groove->color = kRim;
  groove->cornerRadius = size.y / 2;
  auto* slider = track->AddComponent<engine::Slider>();
  engine::Node* fill = track->AddChild("Fill");
  // The fill spans the track's height but has no width at the left edge; the slider is handed it
  // below and stretches it with the value.
  fill->rect().anchorMin = {0, 0};
  fill->rect().anchorMax = {0, 1};
  fill->rect().sizeDelta = {0, 0};
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->color = kAccent;
  fillImage->cornerRadius = size.y / 2;
  engine::Node* knob = track->AddChild("Handle");
  // Pinned to the left end at mid-height with a fixed size, so a thin track does not flatten the
  // knob.
  knob->rect().anchorMin = knob->rect().anchorMax = {0, 0.5f};
  knob->rect().sizeDelta = {kKnob, kKnob};
  knob->AddComponent<engine::Image>()->sprite = {
      "look/slider_knob", [](engine::Painter& p, const engine::Rect& r, engine::Color tint) {
        p.FillCircle(r.center(), r.width / 2, Tinted(kAccent, tint));
        // Radius 26 inside 36 leaves a 10-unit ring of accent.
        p.FillCircle(r.center(), r.width / 2 - 10, Tinted(kParchmentLight, tint));
      }};
  slider->fillRect = fill;
  slider->handleRect = knob;
  EnsureTapArea(track);
  return slider;
}

// Reads the control's present rectangle, so it has to be placed first. A repeated call on a
// control that is still too small resizes the same "Hit" child instead of adding another.
void EnsureTapArea(engine::Node* control) {
  const engine::Rect r = control->rect().rect();
  // Each side is raised on its own: with the 122-unit minimum, a 300 × 60 button gets a 300 × 122
  // area.
  const engine::Vec2 size{std::max(r.width, engine::kMinTapSide), std::max(r.height, engine::kMinTapSide)};
  // Exact comparison works here because std::max hands back one of its two arguments unchanged.
  if (size.x == r.width && size.y == r.height) return;
  engine::Node* hit = control->Find("Hit");
  if (!hit) {
    hit = control->AddChild("Hit");
    // The callers here have already added their label, fill or knob, so without this the new child
    // would lie over them.
    hit->SetAsFirstSibling();
    hit->AddComponent<engine::Graphic>()->color = engine::Color::Clear();
  }
  hit->rect().Place({0.5f, 0.5f}, {0, 0}, size);
}

namespace {
// Channels are made linear before weighting, as the eye's response is not proportional to the
// stored values. The weights add up to 1, so white gives 1 and black 0; alpha plays no part.
float Luminance(engine::Color c) {
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
// The order of the arguments does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black against white.
float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
}  // namespace

engine::Color Legible(engine::Color text, engine::Color behind, float ratio) {
  engine::Color c = text;
  // Each step takes 5 % off the channels, keeping their proportions and so the hue. The limit of
  // 40 steps ends the loop at about 13 % of the original brightness, even where darkening cannot
  // reach the ratio, as on a black background.
  for (int i = 0; i < 40 && Contrast(c, behind) < ratio; ++i) c = {c.r * 0.95f, c.g * 0.95f, c.b * 0.95f, c.a};
  return c;
}

// Compares red, green and blue only and carries the alpha over, so kNight at 0.72 becomes black at
// 0.72. A palette colour without a row in the table, such as kFocusRing, keeps its look in both
// themes.
engine::Color HighContrastColour(engine::Color c) {
  struct Swap {
    engine::Color from, to;
  };
  static constexpr Swap kSwaps[] = {
      {kNight, engine::Color::Hex(0x000000)},          {kAbyss, engine::Color::Hex(0x000814)},
      {kNavy, engine::Color::Hex(0x061A38)},           {kSea, engine::Color::Hex(0x0B2E4F)},
      {kMist, engine::Color::Hex(0xFFFFFF)},           {kParchment, engine::Color::Hex(0xFFF6E0)},
      {kParchmentLight, engine::Color::Hex(0xFFFFFF)}, {kRim, engine::Color::Hex(0x4A3520)},
      {kInk, engine::Color::Hex(0x000000)},            {kMutedInk, engine::Color::Hex(0x3B2A1A)},
      {kAccent, engine::Color::Hex(0xF39B45)},         {kAccentInk, engine::Color::Hex(0x6B2A00)},
      {kAccentText, engine::Color::Hex(0x000000)},
  };
  // Half of one 8-bit step: it absorbs float rounding, yet a colour one step away in a channel
  // does not match.
  constexpr float kSame = 0.5f / 255;
  for (const Swap& s : kSwaps) {
    if (std::abs(c.r - s.from.r) < kSame && std::abs(c.g - s.from.g) < kSame && std::abs(c.b - s.from.b) < kSame)
      return s.to.WithAlpha(c.a);
  }
  return c;
}

// An empty map means the normal theme. HighContrast reads this same map, so there is no second
// flag to keep in step.
void SetHighContrast(bool on) { engine::UiSystem::colourMap = on ? engine::ColourMap(HighContrastColour) : nullptr; }

bool HighContrast() { return static_cast<bool>(engine::UiSystem::colourMap); }

// The "#" may be missing. std::stoul throws when no hex digits follow, so an empty text is an
// error for the caller to expect.
engine::Color HexColor(const std::string& text) {
  return engine::Color::Hex(static_cast<unsigned>(std::stoul(text.substr(text.starts_with('#') ? 1 : 0), nullptr, 16)));
}

void FitText(engine::Text* label, int largest, int smallest) {
  label->fontSize = largest;
  label->minFontSize = smallest;
}

engine::Sprite TickBoxSprite(bool ticked) {
  return {ticked ? "look/tick_on" : "look/tick_off", [ticked](engine::Painter& p, const engine::Rect& box, engine::Color tint) {
            // For a box 80 wide the outer radius is 16, the dark border 6 and the inner face 68
            // wide with radius 12.
            const float r = box.width * 0.2f;
            p.FillRoundedRect(box, r, Tinted(kInk, tint));
            const engine::Rect inner{box.x + 6, box.y + 6, box.width - 12, box.height - 12};
            p.FillRoundedRect(inner, r - 4, Tinted(ticked ? kAccent : kParchmentLight, tint));
            if (!ticked) return;
            const float w = box.width, h = box.height;
            // y grows upwards, so the stroke falls from a to its lowest point b and then climbs to
            // c.
            const engine::Vec2 a{box.x + w * 0.24f, box.y + h * 0.52f}, b{box.x + w * 0.43f, box.y + h * 0.30f},
                c{box.x + w * 0.78f, box.y + h * 0.72f};
            p.StrokeLine(a, b, w * 0.12f, Tinted(kAccentText, tint));
            p.StrokeLine(b, c, w * 0.12f, Tinted(kAccentText, tint));
          }};
}

}  // namespace look
