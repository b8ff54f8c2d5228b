// The settings panel laid out the way the game scene lays it out: a dimming veil, a parchment box
// that slides up from below the screen, a deep-blue header, two volume sliders, the privacy and
// terms buttons and the version line. Shared by the panel tests and the screenshot.
#pragma once

#include <string>

#include "audio/GameSet.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/effects/CurveAnimation.h"

namespace audiotest {

namespace look {
constexpr unsigned kDeepSea = 0x0B2545;
constexpr unsigned kHeader = 0x13315C;
constexpr unsigned kParchment = 0xF3E6C8;
constexpr unsigned kParchmentEdge = 0xC9B38A;
constexpr unsigned kInk = 0x3B2A1A;
constexpr unsigned kMutedInk = 0x7A6A55;
constexpr unsigned kAccent = 0xE0872F;
}  // namespace look

struct SettingsPanel {
  设置界面* panel = nullptr;
  GameSet* settings = nullptr;
  物体位置变化* move = nullptr;
  engine::Button* close = nullptr;
};

// A node at a fixed size whose pivot sits at `anchor` of its parent, offset by `position`.
inline engine::Node* Place(engine::Node* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
  engine::Node* n = parent->AddChild(name);
  n->rect().Place(anchor, position, size);
  return n;
}

inline engine::Text* Label(engine::Node* parent, const char* name, const std::string& text, int size, unsigned rgb,
                           engine::HAlign align = engine::HAlign::Center) {
  engine::Node* n = parent->AddChild(name);
  n->rect().Stretch();
  auto* t = n->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = engine::Color::Hex(rgb);
  t->hAlign = align;
  return t;
}

inline engine::Image* Panel(engine::Node* n, unsigned rgb, float radius) {
  auto* image = n->AddComponent<engine::Image>();
  image->color = engine::Color::Hex(rgb);
  image->cornerRadius = radius;
  return image;
}

inline engine::Button* TextButton(engine::Node* box, const char* name, const char* text, engine::Vec2 position) {
  engine::Node* n = Place(box, name, {0.5f, 0}, position, {360, 110});
  Panel(n, look::kAccent, 55);
  Label(n, "Label", text, 42, look::kParchment);
  return n->AddComponent<engine::Button>();
}

inline engine::Slider* VolumeSlider(engine::Node* box, const char* name, const char* text, float y) {
  Label(Place(box, (std::string(name) + "Label").c_str(), {0, 0}, {110, y - 40}, {180, 80}), "Text", text, 44,
        look::kInk, engine::HAlign::Left);
  engine::Node* track = Place(box, name, {0, 0}, {320, y - 14}, {470, 28});
  Panel(track, look::kParchmentEdge, 14);
  auto* slider = track->AddComponent<engine::Slider>();
  engine::Node* fill = track->AddChild("Fill");
  fill->rect().anchorMin = {0, 0};
  fill->rect().anchorMax = {0, 1};
  fill->rect().sizeDelta = {0, 0};
  Panel(fill, look::kAccent, 14);
  engine::Node* handle = track->AddChild("Handle");
  handle->rect().anchorMin = handle->rect().anchorMax = {0, 0.5f};
  handle->rect().sizeDelta = {72, 72};
  handle->AddComponent<engine::Image>()->sprite = {
      "test/slider_handle", [](engine::Painter& p, const engine::Rect& r, engine::Color tint) {
        p.FillCircle(r.center(), r.width / 2, engine::Color::Hex(look::kAccent, tint.a));
        p.FillCircle(r.center(), r.width / 2 - 10, engine::Color::Hex(look::kParchment, tint.a));
      }};
  slider->fillRect = fill;
  slider->handleRect = handle;
  return slider;
}

// Builds the panel (inactive, as the scene keeps it until it is shown) under `canvas`.
inline SettingsPanel BuildSettingsPanel(engine::Node* canvas, float moveSeconds = 0.5f) {
  engine::BuildScope scope;
  SettingsPanel out;
  engine::Node* root = canvas->AddChild("SettingsPanel");
  root->rect().Stretch();
  out.panel = root->AddComponent<设置界面>();

  engine::Node* dim = root->AddChild("Dim");
  dim->rect().Stretch();
  out.panel->背景板 = dim->AddComponent<engine::Image>();
  out.panel->背景板->sprite = {"test/dim", [](engine::Painter& p, const engine::Rect& r, engine::Color tint) {
                                 p.FillRect(r, engine::Color::Hex(0x040C1A, 0.72f * tint.a));
                               }};

  engine::Node* box = Place(root, "Box", {0.5f, 0.5f}, {0, 0}, {900, 900});
  Panel(box, look::kParchmentEdge, 48);
  engine::Node* paper = box->AddChild("Paper");
  paper->rect().Stretch();
  paper->rect().SetOffsets({8, 8}, {-8, -8});
  Panel(paper, look::kParchment, 42);
  out.move = box->AddComponent<物体位置变化>();
  out.move->单次时间 = moveSeconds;
  out.move->动画曲线 = [](float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
  };
  out.panel->位置 = out.move;
  out.panel->位置记录 = {engine::Vec3{0, -1500, 0}, engine::Vec3{0, 0, 0}, engine::Vec3{0, -1500, 0}};

  engine::Node* header = Place(box, "Header", {0.5f, 1}, {0, 0}, {900, 180});
  Panel(header, look::kHeader, 48);
  Panel(Place(header, "Foot", {0.5f, 0}, {0, 0}, {900, 48}), look::kHeader, 0);
  Label(header, "Title", "设置", 64, look::kParchment)->bold = true;
  engine::Node* close = Place(header, "Close", {1, 0.5f}, {-40, 0}, {96, 96});
  close->AddComponent<engine::Image>()->sprite = {
      "test/close", [](engine::Painter& p, const engine::Rect& r, engine::Color tint) {
        p.FillCircle(r.center(), r.width / 2, engine::Color::Hex(look::kAccent, tint.a));
        const float k = r.width * 0.22f;
        const engine::Color ink = engine::Color::Hex(look::kParchment, tint.a);
        p.StrokeLine({r.center().x - k, r.center().y - k}, {r.center().x + k, r.center().y + k}, 10, ink);
        p.StrokeLine({r.center().x - k, r.center().y + k}, {r.center().x + k, r.center().y - k}, 10, ink);
      }};
  out.close = close->AddComponent<engine::Button>();
  out.close->onClick.Add([panel = out.panel] { panel->消失使用(); });

  auto* settings = box->AddComponent<GameSet>();
  settings->_musicSlider = VolumeSlider(box, "Music", "音乐", 600);
  settings->_uiSfxSlider = VolumeSlider(box, "Sfx", "音效", 460);
  settings->_privacyButton = TextButton(box, "Privacy", "隐私政策", {-200, 240});
  settings->_userPrivacyButton = TextButton(box, "Terms", "用户协议", {200, 240});
  engine::Node* back = Place(header, "Back", {0, 0.5f}, {40, 0}, {170, 84});
  Panel(back, look::kAccent, 42);
  Label(back, "Label", "返回", 40, look::kParchment);
  settings->_backButton = back->AddComponent<engine::Button>();
  engine::Node* version = Place(box, "Version", {0.5f, 0}, {0, 90}, {800, 60});
  settings->_versionText = Label(version, "Text", "", 36, look::kMutedInk);
  out.settings = settings;

  root->SetActive(false);
  return out;
}

}  // namespace audiotest
