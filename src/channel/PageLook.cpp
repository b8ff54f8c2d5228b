/*
 * Builds page pieces out of engine nodes; nothing is kept between calls, so the node tree holds
 * all the state. AddPageRoot comes first, a background goes on the Bg node it returns, and panels,
 * labels and buttons are hung below that. The sea and the tick box are sprites with a drawing
 * function, which paints into the box and tint it receives.
 */
#include "channel/PageLook.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"

namespace look {

namespace {
// Multiplies component by component, alpha included: a tint alpha of 0.5 turns 0.20 into 0.10. The
// drawing functions below pass their colours through it, since otherwise the tint they receive
// would have no effect.
engine::Color Tinted(engine::Color c, engine::Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}
}  // namespace

engine::Node* AddPageRoot(engine::Node* root) {
  root->rect().Stretch();
  root->AddComponent<engine::CanvasGroup>();
  engine::Node* bg = root->AddChild("Bg");
  bg->rect().Stretch();
  return bg;
}

void AddSeaBackground(engine::Node* bg) {
  auto* image = bg->AddComponent<engine::Image>();
  image->sprite = {"channel/sea", [](engine::Painter& p, const engine::Rect& box, engine::Color tint) {
                     p.FillVerticalGradient(box, Tinted(kSea, tint), Tinted(kAbyss, tint));
                     // Long swells, lighter towards the horizon.
                     for (int i = 0; i < 5; ++i) {
                       // The five bands lie at 10, 16, 22, 28 and 34 % of the box height.
                       float y = box.y + box.height * (0.10f + 0.06f * i);
                       // Starting 40 units early and running 80 wider puts the rounded ends
                       // outside the box, so a swell crosses it from edge to edge.
                       p.FillRoundedRect({box.x - 40, y, box.width + 80, 12}, 6,
                                         Tinted(engine::Color::Hex(0x5DA9C9, 0.08f + 0.03f * i), tint));
                     }
                   }};
}

void AddDimCover(engine::Node* bg) {
  auto* cover = bg->AddComponent<engine::Image>();
  cover->color = kAbyss.WithAlpha(0.72f);
}

// Returns the panel rather than the paper, so what a caller adds comes after Rim and Paper among
// its children.
engine::Node* AddPanel(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  engine::Node* panel = parent->AddChild(name);
  panel->rect().Place({0.5f, 0.5f}, center, size);
  // A darker rim under the paper gives the panel an edge on the blue.
  engine::Node* rim = panel->AddChild("Rim");
  rim->rect().Stretch();
  // Extends the rim 8 units past every side: a 600 × 400 panel gets a 616 × 416 rim.
  rim->rect().SetOffsets({-8, -8}, {8, 8});
  auto* rimImage = rim->AddComponent<engine::Image>();
  rimImage->color = engine::Color::Hex(0x8A6A43);
  rimImage->cornerRadius = 44;
  rimImage->raycastTarget = false;
  engine::Node* paper = panel->AddChild("Paper");
  paper->rect().Stretch();
  auto* paperImage = paper->AddComponent<engine::Image>();
  paperImage->color = kParchment;
  paperImage->cornerRadius = 40;
  return panel;
}

engine::Text* AddLabel(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Color color, engine::Vec2 center, engine::Vec2 size) {
  engine::Node* n = parent->AddChild(name);
  n->rect().Place({0.5f, 0.5f}, center, size);
  auto* label = n->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

engine::Button* AddButton(engine::Node* parent, const std::string& name, const std::string& label, bool primary,
                          engine::Vec2 center, engine::Vec2 size) {
  engine::Node* n = parent->AddChild(name);
  n->rect().Place({0.5f, 0.5f}, center, size);
  auto* face = n->AddComponent<engine::Image>();
  face->color = primary ? kAccent : kSea;
  // Half the height makes the ends semicircles, for example radius 60 on a button 120 high.
  face->cornerRadius = size.y / 2;
  auto* button = n->AddComponent<engine::Button>();
  button->targetGraphic = face;
  auto* text = AddLabel(n, "Label", label, 52, primary ? kAccentText : kParchmentLight, {0, 0}, size);
  text->bold = true;
  return button;
}

engine::Sprite TickBoxSprite(bool ticked) {
  return {ticked ? "channel/tick_on" : "channel/tick_off", [ticked](engine::Painter& p, const engine::Rect& box, engine::Color tint) {
            const float r = box.width * 0.2f;
            p.FillRoundedRect(box, r, Tinted(kInk, tint));
            // A border 6 units wide stays visible: a box of 60 leaves an inner square of 48, with
            // radius 12 - 4 = 8.
            const engine::Rect inner{box.x + 6, box.y + 6, box.width - 12, box.height - 12};
            p.FillRoundedRect(inner, r - 4, Tinted(ticked ? kAccent : kParchmentLight, tint));
            if (!ticked) return;
            // The tick is two strokes meeting at b, its low corner, with y growing upwards. The
            // points are fractions of the box, so the mark scales with it.
            const float w = box.width, h = box.height;
            const engine::Vec2 a{box.x + w * 0.24f, box.y + h * 0.52f}, b{box.x + w * 0.43f, box.y + h * 0.30f},
                c{box.x + w * 0.78f, box.y + h * 0.72f};
            p.StrokeLine(a, b, w * 0.12f, Tinted(kAccentText, tint));
            p.StrokeLine(b, c, w * 0.12f, Tinted(kAccentText, tint));
          }};
}

}  // namespace look
