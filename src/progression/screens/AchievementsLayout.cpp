/*
 * Builds the node trees of the achievements list, its rows and the banner, and hands the parts to
 * the components that run them. The screen keeps BuildAchievementRow as a function and
 * BuildAchievementsScreen itself makes no rows, so the list starts empty. Texts that depend on an
 * achievement are created empty and reached through the fields set here, so a part left unassigned
 * stays null or at its default for its component. Positions are offsets in canvas units and depend
 * on each other within a panel.
 */
#include "progression/screens/AchievementsLayout.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "progression/screens/ScreenFrame.h"
#include "progression/screens/成就按钮.h"
#include "progression/screens/成就提示.h"
#include "progression/screens/成就界面.h"
#include "progression/screens/成就栏.h"
#include "ui/effects/CurveAnimation.h"
#include "ui/look/PageLook.h"
#include "ui/look/ProgressionArt.h"

namespace {

using engine::Node;
using engine::Vec2;

constexpr float kTipBase = 300;  // low in the list's middle: the claim buttons stay to its right
constexpr Vec2 kBanner{520, 140};

// The list's scrollbar at the window's right edge: a thumb as long as the share of the list in
// sight, where the sight is. Hidden while the whole list fits.
class ListScrollbar : public engine::Component {
 public:
  engine::Node* content = nullptr;
  engine::Node* track = nullptr;
  engine::Node* thumb = nullptr;

  // Polls the sizes, so the bar follows when rows are added or the list is dragged. It has to sit
  // on the window, as its own node's height is taken as the visible height.
  void Update() override {
    if (!content || !track || !thumb) return;
    const float view = node()->rect().sizeDelta.y, h = content->rect().sizeDelta.y;
    // The spare unit keeps rounding from showing a bar for a list that just fits, and h - view
    // above 1 for the division below.
    const bool scrolls = h > view + 1;
    track->SetActive(scrolls);
    if (!scrolls) return;
    const float length = track->rect().sizeDelta.y;
    // With a view of 1480, a list of 2960 and a track of 1400 the thumb is 700 long. kMinThumb
    // keeps it visible for very long lists.
    const float shown = std::max(kMinThumb, length * view / h);
    // A list pulled past either end is held at that end, so the thumb stays on its track.
    const float y = std::clamp(content->rect().localPosition().y, 0.0f, h - view);
    // The thumb travels over the track length it does not fill. In the example, a list moved by
    // 740 of its 1480 puts it 350 below the top, half of the 700 left.
    thumb->rect().Place({0.5f, 1}, {0, -(length - shown) * y / (h - view)}, {kBarWidth, shown});
  }

  static constexpr float kBarWidth = 12, kMinThumb = 80;
};

engine::Image* AddPicture(Node* parent, const std::string& name, engine::Sprite sprite, Vec2 center, Vec2 size) {
  Node* n = parent->AddChild(name);
  n->rect().Place({0.5f, 0.5f}, center, size);
  auto* image = n->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  // Pictures are decoration and must not take taps or drags meant for what lies beneath.
  image->raycastTarget = false;
  return image;
}

engine::Text* AddLeftLabel(Node* parent, const std::string& name, int fontSize, engine::Color color, Vec2 center,
                           Vec2 size) {
  engine::Text* label = look::AddLabel(parent, name, "", fontSize, color, center, size);
  label->hAlign = engine::HAlign::Left;
  // Without wrapping, a long text stays on one line instead of growing into the line below.
  label->wrap = false;
  return label;
}

}  // namespace

Node* BuildAchievementRow(Node* parent) {
  Node* row = parent->AddChild("Achievement");
  row->rect().sizeDelta = {成就栏::kWidth, 成就栏::kRowHeight};
  auto* entry = row->AddComponent<成就按钮>();
  // Smaller than the row, which leaves a gap of 28 between the panels of touching rows.
  Node* panel = look::AddPanel(row, "Panel", {0, 0}, {成就栏::kWidth - 24, 成就栏::kRowHeight - 28});

  AddPicture(panel, "Trophy", look::Trophy(), {-400, 0}, {116, 116});
  // The name and description span x -330 to 150, between the trophy, which ends at -342, and the
  // star, which starts at 236. Moving one column means checking its neighbours.
  entry->名称显示 = AddLeftLabel(panel, "Name", 44, look::kInk, {-90, 44}, {480, 66});
  entry->名称显示->bold = true;
  entry->描述显示 = AddLeftLabel(panel, "Desc", 36, look::kMutedInk, {-90, -8}, {480, 54});

  entry->进度条 = look::AddSlider(panel, "Progress", {-160, -56}, {300, 22});
  entry->进度条->interactable = false;
  entry->进度条->handleRect->SetActive(false);  // a bar, not a control
  entry->进度显示 = AddLeftLabel(panel, "Count", 36, look::kInk, {130, -56}, {200, 54});

  AddPicture(panel, "Star", look::SkillPointStar(), {262, 48}, {52, 52});
  entry->奖励点数 = AddLeftLabel(panel, "Reward", 40, look::kInk, {356, 48}, {120, 60});
  entry->奖励点数->bold = true;

  Node* claim = panel->AddChild("Claim");
  claim->rect().Place({0.5f, 0.5f}, {350, -34}, {210, 92});
  entry->领取按钮图片 = claim->AddComponent<engine::Image>();
  // Half the height of 92, which makes the ends of the button round.
  entry->领取按钮图片->cornerRadius = 46;
  entry->领取面色 = look::kAccent;
  entry->未完成面色 = look::kMutedInk;
  entry->领取按钮 = claim->AddComponent<engine::Button>();
  entry->领取按钮->targetGraphic = entry->领取按钮图片;
  entry->按钮显示 = look::AddLabel(claim, "Label", "", 44, look::kAccentText, {0, 0}, {210, 92});
  entry->按钮显示->bold = true;
  entry->领取颜色 = look::kAccentText;
  entry->未完成颜色 = look::kParchmentLight;
  // The handler holds the entry of the row built in this call, so rows should come from this
  // builder; a copied handler would still claim for the first row.
  entry->领取按钮->onClick.Add([entry] { entry->领取(); });
  look::EnsureTapArea(claim);

  entry->领取标记 = panel->AddChild("Claimed");
  entry->领取标记->rect().Place({0.5f, 0.5f}, {350, -30}, {210, 100});
  AddPicture(entry->领取标记, "Seal", look::ClaimedSeal(), {-62, 0}, {86, 86});
  look::AddLabel(entry->领取标记, "Text", "已领取", 36, look::kMutedInk, {42, 0}, {120, 56});
  // Starts hidden because it covers nearly the same place as the claim button.
  entry->领取标记->SetActive(false);
  return row;
}

成就界面* BuildAchievementsScreen(Node* parent, progression::AchievementStore& model) {
  const ScreenFrame frame = AddScreenFrame(parent, "Achievements", "成就", kTipBase);
  Node* root = frame.root;
  auto* screen = root->AddComponent<成就界面>(model);
  screen->单个成就按钮 = BuildAchievementRow;

  // The window the rows show through: just below the header, as tall as the list's range allows.
  Node* window = frame.bg->AddChild("List");
  window->rect().Place({0.5f, 1}, {0, -kScreenHeaderHeight - 10}, {1080, 成就栏::kViewHeight});
  window->SetSiblingIndex(frame.header->GetSiblingIndex());  // under the header
  window->AddComponent<engine::ScrollRect>()->vertical = false;  // clips the rows; 成就栏 does the dragging
  Node* content = window->AddChild("Content");
  // Anchor and pivot sit at the top edge, so the list grows downward and its first row stays in
  // place when the height changes.
  content->rect().anchorMin = content->rect().anchorMax = {0.5f, 1};
  content->rect().pivot = {0.5f, 1};
  content->rect().sizeDelta = {成就栏::kWidth, 0};
  content->AddComponent<engine::Image>()->color = engine::Color::Clear();  // a drag between rows grabs the list too
  content->AddComponent<成就栏>();
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {成就栏::kWidth, 成就栏::kRowHeight};
  grid->constraintCount = 1;
  screen->成就栏父物体 = content;

  auto* bar = window->AddComponent<ListScrollbar>();
  bar->content = content;
  bar->track = window->AddChild("Scrollbar");
  // 80 shorter than the window and centred on its height, which leaves 40 free at both ends.
  bar->track->rect().Place({1, 0.5f}, {-22, 0}, {ListScrollbar::kBarWidth, 成就栏::kViewHeight - 80});
  auto* trackImage = bar->track->AddComponent<engine::Image>();
  trackImage->color = look::kAbyss.WithAlpha(0.45f);
  trackImage->cornerRadius = ListScrollbar::kBarWidth / 2;
  // The track and the thumb show the position without being controls, so a drag that starts on
  // them is left to the list.
  trackImage->raycastTarget = false;
  bar->thumb = bar->track->AddChild("Thumb");
  auto* thumbImage = bar->thumb->AddComponent<engine::Image>();
  thumbImage->color = look::kParchment;
  thumbImage->cornerRadius = ListScrollbar::kBarWidth / 2;
  thumbImage->raycastTarget = false;

  // Hidden once everything is attached, so the screen waits for its first opening.
  root->SetActive(false);
  return screen;
}

// The holder fixes the place at the top, the banner carries the prompt and its group, and the body
// inside is what moves. The drop can therefore use offsets from 0 without knowing where the banner
// sits.
成就提示* BuildAchievementBanner(Node* parent) {
  Node* holder = parent->AddChild("AchievementBanner");
  holder->rect().Place({0.5f, 1}, {0, -20}, {kBanner.x, kBanner.y});
  Node* banner = holder->AddChild("Banner");
  banner->rect().Stretch();
  auto* prompt = banner->AddComponent<成就提示>();
  prompt->组 = banner->AddComponent<engine::CanvasGroup>();
  prompt->组->blocksRaycasts = false;  // it only tells: the header's controls beneath stay usable

  Node* body = banner->AddChild("Body");
  body->rect().Stretch();
  auto* edge = body->AddComponent<engine::Image>();
  edge->color = look::kParchment;
  edge->cornerRadius = kBanner.y / 2;
  Node* face = body->AddChild("Face");
  face->rect().Stretch();
  face->rect().SetOffsets({6, 6}, {-6, -6});
  auto* faceImage = face->AddComponent<engine::Image>();
  faceImage->color = look::kNavy;
  // The face is inset by 6 on each side, and a radius smaller by the same 6 keeps the visible edge
  // equally wide around the corners.
  faceImage->cornerRadius = kBanner.y / 2 - 6;
  AddPicture(body, "Trophy", look::Trophy(), {-kBanner.x / 2 + 70, 0}, {104, 104});
  look::AddLabel(body, "Caption", "成就达成", 36, look::kAccent, {50, 30}, {380, 54})->bold = true;
  prompt->成就名称 = look::AddLabel(body, "Name", "", 44, look::kParchmentLight, {50, -26}, {380, 66});
  prompt->成就名称->bold = true;

  // Drops in from above the screen each time a name shows.
  auto* drop = body->AddComponent<物体位置变化>();
  drop->单次时间 = 0.3f;
  // 200 exceeds the banner's height of 140 plus its 20 below the top edge, so the body starts
  // fully above the parent.
  drop->初始位置 = {0, 200, 0};
  drop->结束位置 = {0, 0, 0};
  // Fast at first and slowing to a stop: at t 0.5 the curve is already at 0.75.
  drop->动画曲线 = [](float t) {
    const float u = 1 - t;
    return 1 - u * u;
  };
  prompt->位移 = drop;
  return prompt;
}
