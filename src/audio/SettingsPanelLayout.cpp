#include "audio/SettingsPanelLayout.h"

#include <algorithm>
#include <array>
#include <string>

#include "audio/ComfortSet.h"
#include "audio/GameSet.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/effects/CurveAnimation.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/look/PageLook.h"

namespace {

constexpr engine::Vec2 kBox{900, 1500};
constexpr float kHeaderHeight = 180;
constexpr float kOffScreen = -1900;  // below the screen, where the box comes from and goes to
constexpr engine::Vec2 kRowName{-280, 230};  // x and width of the name at the head of a row
constexpr float kRowHeight = 122;             // every control of a row a finger can hit

engine::Text* AddRowName(engine::Node* box, const std::string& name, const char* text, float y) {
  engine::Text* label = look::AddLabel(box, name + "Label", text, 44, look::kInk, {kRowName.x, y}, {kRowName.y, 100});
  label->hAlign = engine::HAlign::Left;
  return label;
}

// A volume row: the name on the left, the slider to its right.
engine::Slider* AddVolume(engine::Node* box, const char* name, const char* text, float y) {
  AddRowName(box, name, text, y);
  return look::AddSlider(box, name, {105, y}, {470, 28});
}

// A row of choices: the name, then one button per choice. The chosen one cannot be pressed: it
// shows in the accent, not greyed out like a button that is unavailable; the others keep the sea blue.
template <std::size_t N>
std::array<engine::Button*, N> AddChoices(engine::Node* box, const std::string& name, const char* text,
                                          const std::array<std::string, N>& choices, float y) {
  AddRowName(box, name, text, y);
  constexpr float kLeft = -140, kRight = 410, kGap = 16;
  const float width = (kRight - kLeft - kGap * (N - 1)) / N;
  std::array<engine::Button*, N> buttons{};
  for (std::size_t i = 0; i < N; ++i) {
    const float x = kLeft + width / 2 + static_cast<float>(i) * (width + kGap);
    engine::Button* button = look::AddButton(box, name + std::to_string(i), choices[i], false, {x, y},
                                             {width, kRowHeight}, 40);
    button->targetGraphic->color = engine::Color::White();
    button->normalColor = look::kSea;
    button->pressedColor = look::kNavy;
    button->disabledColor = look::kAccentInk;  // deep enough for the light label
    buttons[i] = button;
  }
  return buttons;
}

}  // namespace

设置界面* BuildPopupPanel(engine::Node* parent, const std::string& name, const std::string& title, engine::Vec2 size) {
  engine::Node* root = parent->AddChild(name);
  root->rect().Stretch();
  auto* panel = root->AddComponent<设置界面>();
  engine::Node* veil = root->AddChild("Dim");
  veil->rect().Stretch();
  panel->背景板 = look::AddDimCover(veil);

  engine::Node* box = look::AddPanel(root, "Box", {0, 0}, size);
  auto* move = box->AddComponent<物体位置变化>();
  move->单次时间 = 0.5f;
  move->动画曲线 = [](float t) {  // eases out: fast from below, settling gently
    const float u = 1 - t;
    return 1 - u * u * u;
  };
  panel->位置 = move;
  panel->位置记录 = {engine::Vec3{0, kOffScreen, 0}, engine::Vec3{0, 0, 0}, engine::Vec3{0, kOffScreen, 0}};

  // The header's rounded top follows the paper's corners; its foot squares off the bottom edge.
  engine::Node* header = box->AddChild("Header");
  header->rect().Place({0.5f, 0.5f}, {0, (size.y - kHeaderHeight) / 2}, {size.x, kHeaderHeight});
  auto* headerImage = header->AddComponent<engine::Image>();
  headerImage->color = look::kNavy;
  headerImage->cornerRadius = look::kPanelRadius;
  engine::Node* foot = header->AddChild("Foot");
  foot->rect().Place({0.5f, 0}, {0, 0}, {size.x, 48});
  foot->AddComponent<engine::Image>()->color = look::kNavy;
  look::AddLabel(header, "Title", title, 64, look::kParchmentLight, {0, 0}, {size.x, kHeaderHeight})->bold = true;
  engine::Button* close = look::AddCloseButton(header, "Close", {size.x / 2 - 88, 0}, 96);
  close->onClick.Add([panel] { panel->消失使用(); });
  auto* keys = root->AddComponent<KeyDismiss>();
  keys->close = [close] { close->Press(); };
  veil->AddComponent<DismissOnTap>()->target = keys;

  root->SetActive(false);
  return panel;
}

设置界面* BuildSettingsPanel(engine::Node* parent) {
  设置界面* panel = BuildPopupPanel(parent, "SettingsPanel", "设置", kBox);
  engine::Node* box = panel->位置->node();
  engine::Node* header = box->Find("Header");

  auto* settings = box->AddComponent<GameSet>();
  settings->_musicSlider = AddVolume(box, "Music", "音乐", 480);
  settings->_uiSfxSlider = AddVolume(box, "Sfx", "音效", 350);
  const auto speeds = AddChoices<3>(box, "Speed", "动画速度", {"1×", "2×", "4×"}, 210);
  std::copy(speeds.begin(), speeds.end(), settings->_speedButtons.begin());
  auto* comfort = box->AddComponent<ComfortSet>();
  comfort->_textSizeButtons = AddChoices<3>(box, "TextSize", "文字大小", {"100%", "125%", "150%"}, 70);
  comfort->_motionButtons = AddChoices<2>(box, "Motion", "减少动态", {"关", "开"}, -70);
  comfort->_contrastButtons = AddChoices<2>(box, "Contrast", "高对比度", {"关", "开"}, -210);
  // A third place in this row is the game's (the first-voyage hints again), added by the scene.
  settings->_privacyButton = look::AddButton(box, "Privacy", "隐私政策", true, {-290, -370}, {270, kRowHeight}, 44);
  settings->_userPrivacyButton = look::AddButton(box, "Terms", "用户协议", true, {0, -370}, {270, kRowHeight}, 44);
  settings->_backButton = look::AddButton(header, "Back", "返回", true, {-325, 0}, {170, kRowHeight}, 40);
  settings->_keysLine = look::AddLabel(box, "Keys", "空格 抽卡  N 下一天  C 货仓  数字键 选择\nR 重新发牌  T 三倍技能点  上下/翻页键 滚动\n方向键/Tab 移动  回车 确定  Esc 返回  F11 全屏",
                 36, look::kMutedInk, {0, -545}, {880, 170})->node();
  settings->_versionText = look::AddLabel(box, "Version", "", 36, look::kMutedInk, {0, -665}, {800, 70});
  return panel;
}
