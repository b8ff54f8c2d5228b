// A stand-in launch scene until the game's scenes exist: the title on a deep-sea background, a
// parchment panel and a button, so a window, a screenshot and the input path can all be seen working.
#include <string>

#include "app/scene_registry.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"

namespace {

using namespace engine;

// Esc closes the app while there is nothing else to go back to.
class QuitOnEscape : public Component {
 protected:
  // The id is kept so that OnDisable can take the handler off the static keyboard event, which
  // outlives this component.
  void OnEnable() override {
    _handler = Keyboard::onKeyDown().Add([](Key k) {
      if (k == Key::Escape) Application::Quit();
    });
  }
  void OnDisable() override { Keyboard::onKeyDown().Remove(_handler); }

 private:
  int _handler = 0;
};

// The painter captures nothing and works only from its arguments, so the sprite can be drawn long
// after this function has returned.
Sprite SeaSprite() {
  return {"placeholder/sea", [](Painter& p, const Rect& box, Color tint) {
            // Multiplies each channel by the image's tint: white leaves the colours as they are,
            // and a tint alpha of 0.5 halves every opacity below.
            auto tinted = [&](unsigned rgb, float a) {
              Color c = Color::Hex(rgb, a);
              return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            };
            p.FillVerticalGradient(box, tinted(0x1B4F7A, 1), tinted(0x081A33, 1));
            // Swells: lighter bands that fade towards the deep.
            for (int i = 0; i < 6; ++i) {
              // The lowest band sits at 3% of the height and the sixth at 25.5%, while their
              // opacity climbs from 0.06 to 0.16.
              float y = box.y + box.height * (0.03f + 0.045f * i);
              // The band overshoots the box by 40 on both sides, which keeps its rounded ends out
              // of view.
              p.FillRoundedRect({box.x - 40, y, box.width + 80, 10}, 5, tinted(0x5DA9C9, 0.06f + 0.02f * i));
            }
            // A small ship on the horizon.
            Vec2 c{box.x + box.width * 0.8f, box.y + box.height * 0.14f};
            // The point c is the middle of the deck and y grows upwards: the hull reaches 34 below
            // it, the sails and mast rise above. The position follows the box, but the ship's size
            // is fixed.
            p.FillPolygon({{c.x - 70, c.y}, {c.x + 70, c.y}, {c.x + 50, c.y - 34}, {c.x - 50, c.y - 34}},
                          tinted(0x3B2A1A, 1));
            p.FillPolygon({{c.x + 6, c.y + 8}, {c.x + 6, c.y + 130}, {c.x + 64, c.y + 8}}, tinted(0xF4E4C1, 1));
            p.FillPolygon({{c.x - 6, c.y + 8}, {c.x - 6, c.y + 104}, {c.x - 52, c.y + 8}}, tinted(0xE8D3A9, 1));
            // The mast is 6 wide and stands in the gap of 12 left between the two sails.
            p.StrokeLine({c.x, c.y}, {c.x, c.y + 140}, 6, tinted(0x3B2A1A, 1));
          }};
}

// The area's x and y are an offset from the parent's centre, not a corner; its width and height
// are the size.
Text* AddText(Node* parent, const char* name, std::string text, int size, Color color, Rect area) {
  Node* n = parent->AddChild(name);
  n->rect().Place({0.5f, 0.5f}, {area.x, area.y}, {area.width, area.height});
  auto* t = n->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->color = color;
  return t;
}

void BuildPlaceholder(Scene& scene) {
  Node* canvas = scene.CreateRoot("Canvas");
  canvas->rect().Stretch();
  canvas->AddComponent<QuitOnEscape>();

  Node* sea = canvas->AddChild("Sea");
  sea->rect().Stretch();
  sea->AddComponent<Image>()->sprite = SeaSprite();

  Text* title = AddText(canvas, "Title", "远航", 180, Color::Hex(0xF4E4C1), {0, 560, 900, 260});
  title->bold = true;
  AddText(canvas, "Tagline", "扬帆出海，在风暴、疾病与饥荒之间求生。", 44, Color::Hex(0xD6E6F2),
          {0, 400, 960, 80});

  Node* panel = canvas->AddChild("Panel");
  panel->rect().Place({0.5f, 0.5f}, {0, -80}, {880, 440});
  auto* paper = panel->AddComponent<Image>();
  paper->color = Color::Hex(0xEAD7B1);
  paper->cornerRadius = 36;
  Text* log = AddText(panel, "Log", "航海日志：船队正在港口整备，航线与卡牌即将就绪。点按下方按钮试试手感，按 Esc 退出。", 40,
                      Color::Hex(0x3B2A1A), {0, 40, 760, 300});
  log->hAlign = HAlign::Left;

  Node* buttonNode = canvas->AddChild("SetSail");
  buttonNode->rect().Place({0.5f, 0.5f}, {0, -420}, {420, 132});
  auto* face = buttonNode->AddComponent<Image>();
  face->color = Color::Hex(0xE0872F);
  // Half of the button's height of 132, which makes both ends full semicircles.
  face->cornerRadius = 66;
  auto* button = buttonNode->AddComponent<Button>();
  button->targetGraphic = face;
  Text* label = AddText(buttonNode, "Label", "启航", 60, Color::Hex(0xFFF7E8), {0, 0, 400, 120});
  label->bold = true;
  auto clicks = std::make_shared<int>(0);
  // The counter is shared with the handler because it must survive this function. It is raised
  // before printing, so the first click shows 1. The log text is a plain pointer and has to live
  // as long as the button can be clicked.
  button->onClick.Add([log, clicks] {
    log->text = "航海日志：已升帆 " + std::to_string(++*clicks) + " 次。风向正好，静候正式航线开放。";
  });
}

}  // namespace

// The returned name must match the registered one, since main loads the launch scene by it.
std::string RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Placeholder", BuildPlaceholder);
  return "Placeholder";
}
