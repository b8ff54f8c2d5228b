#include "progression/screens/SkillTreeLayout.h"

#include <string>

#include "audio/SettingsPanelLayout.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "progression/screens/ScreenFeedback.h"
#include "progression/screens/ScreenFrame.h"
#include "progression/screens/加点按钮.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/技能介绍框.h"
#include "ui/effects/CurveAnimation.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/effects/TapAnywhere.h"
#include "ui/focus/KeyFocus.h"
#include "ui/look/PageLook.h"
#include "ui/look/ProgressionArt.h"

namespace {

using engine::Node;
using engine::Vec2;

// The tree fills the screen from the header down to the tips' band; the tips rise above the ad
// buttons, and the hint sits below them, so a tip never covers a node, a button or the hint.
constexpr Vec2 kTreeCenter{0, 130};
constexpr Vec2 kTreeSize{1000, 1290};
constexpr float kColumnGap = 320, kRowGap = 250;
constexpr Vec2 kCell{300, 250};
constexpr float kBadge = 112;
constexpr float kTipBase = 292;  // a tip of 112 rising 100 from here stays between the buttons and the tree
constexpr float kButtonsY = -800;
constexpr float kHintY = -912;

// The lines from every node to its prerequisites: lit once the prerequisite is maxed.
class SkillLinks : public engine::Graphic {
 public:
  SkillLinks() { raycastTarget = false; }
  const progression::SkillTree* tree = nullptr;
  std::vector<加点按钮*> nodes;
  std::vector<Node*> badges;  // the badge of each node, where the lines meet

  void Draw(engine::Painter& painter, float alpha) override {
    if (!tree) return;
    for (size_t i = 0; i < nodes.size() && i < badges.size(); ++i)
      for (int pre : tree->所有按钮.at(nodes[i]->index).前置按钮) {
        if (pre < 0 || static_cast<size_t>(pre) >= badges.size()) continue;
        const bool lit = tree->所有按钮.at(pre).点满();
        const engine::Color c = (lit ? look::kAccent : look::kRim.WithAlpha(0.55f));
        engine::Color drawn = c;
        drawn.a *= alpha;
        painter.StrokeLine(badges[pre]->rect().WorldPosition(), badges[i]->rect().WorldPosition(), lit ? 14 : 10,
                           drawn);
      }
  }
};

using progression_screens::BackSound;
using progression_screens::ClickSound;

// Offsets from the panel's centre, with column 1 and row 2 in the middle and y growing upwards.
// Spot {0, 0} gives (-320, 456) and spot {1, 4} gives (0, -456).
Vec2 CellCenter(const SkillTreeSpot& spot) {
  return {(static_cast<float>(spot.column) - 1) * kColumnGap,
          (2 - static_cast<float>(spot.row)) * kRowGap};
}

// One node: the badge with its level, its name and what its top level gives below it, the plus
// sign, and a "?" for the description of the current level.
加点按钮* AddNode(Node* tree, int index, const progression::SkillNodeLayout& skill, const SkillTreeSpot& spot,
                 技能介绍框* box, Node** badgeOut) {
  Node* cell = tree->AddChild("Node" + std::to_string(index));
  cell->rect().Place({0.5f, 0.5f}, CellCenter(spot), kCell);
  auto* hit = cell->AddComponent<engine::Image>();
  hit->color = engine::Color::Clear();  // the whole cell takes the tap
  auto* view = cell->AddComponent<加点按钮>();
  view->index = index;
  view->介绍 = box;
  auto* button = cell->AddComponent<engine::Button>();
  button->onClick.Add([view] { view->点击加点(); });

  Node* badge = cell->AddChild("Badge");
  badge->rect().Place({0.5f, 0.5f}, {0, 60}, {kBadge, kBadge});
  view->图片 = badge->AddComponent<engine::Image>();
  view->图片->sprite = look::SkillBadge(skill.技能类型, skill.属性A);
  view->图片->raycastTarget = false;
  button->targetGraphic = view->图片;
  *badgeOut = badge;
  // Over a locked badge: a shade and a padlock, so "locked" reads at a glance.
  Node* lock = badge->AddChild("Lock");
  lock->rect().Stretch();
  auto* lockImage = lock->AddComponent<engine::Image>();
  lockImage->sprite = look::LockedShade();
  lockImage->raycastTarget = false;
  view->_lockMark = lock;

  Node* levelPill = cell->AddChild("Level");
  levelPill->rect().Place({0.5f, 0.5f}, {82, 26}, {100, 50});
  auto* pill = levelPill->AddComponent<engine::Image>();
  pill->color = look::kNavy;
  pill->cornerRadius = 25;
  pill->raycastTarget = false;
  view->显示等级 = look::AddLabel(levelPill, "Text", "0/0", 34, look::kParchmentLight, {0, 0}, {100, 56});
  view->显示等级->bold = true;

  view->_nameText = look::AddLabel(cell, "Name", "", 36, look::kInk, {0, -22}, {300, 54});
  view->_nameText->bold = true;

  Node* plus = cell->AddChild("Plus");
  plus->rect().Place({0.5f, 0.5f}, {50, 108}, {48, 48});
  auto* plusImage = plus->AddComponent<engine::Image>();
  plusImage->sprite = look::PlusBadge();
  plusImage->raycastTarget = false;
  view->加号按钮 = plus;

  engine::Button* info = look::AddButton(cell, "Info", "?", false, {-96, 74}, {60, 60}, 38);
  info->onClick.Add([view] {
    ClickSound();
    view->显示介绍();
  });

  // Under the name, on its plate: what the node gives at its top level. The description box
  // opens at the plate too.
  Node* plate = cell->AddChild("Plate");
  plate->rect().Place({0.5f, 1}, {0, -kCell.y / 2 - 46}, {kCell.x, 80});
  auto* plateImage = plate->AddComponent<engine::Image>();
  plateImage->color = look::kParchment;
  plateImage->cornerRadius = 14;
  plateImage->raycastTarget = false;
  view->显示底板 = plate;
  view->_plateMaxWidth = kCell.x;
  view->显示描述 = look::AddLabel(plate, "Text", "", 26, look::kMutedInk, {0, 0}, {kCell.x, 80});
  view->显示描述->node()->rect().Stretch();
  view->显示描述->node()->rect().SetOffsets({8, 0}, {-8, 0});
  return view;
}

技能介绍框* AddDescriptionBox(Node* root) {
  Node* holder = root->AddChild("DescriptionLayer");
  holder->rect().Stretch();
  Node* boxNode = look::AddPanel(holder, "Description", {0, 0}, {860, 340});
  auto* box = boxNode->AddComponent<技能介绍框>();
  box->技能名称 = look::AddLabel(boxNode, "Name", "", 48, look::kInk, {0, 110}, {780, 72});
  box->技能名称->bold = true;
  box->技能介绍 = look::AddLabel(boxNode, "Text", "", 38, look::kInk, {0, 0}, {780, 100});
  box->_nextLevel = look::AddLabel(boxNode, "Next", "", 36, look::kMutedInk, {0, -108}, {780, 96});
  auto* hide = boxNode->AddComponent<点击任意位置隐藏>();
  hide->延迟点击事件 = 0.1f;
  boxNode->SetActive(false);
  return box;
}

// A prompt before a rewarded advert: what it gives, "观看广告" and "取消". Both close it.
设置界面* AddAdPrompt(Node* root, const std::string& name, const std::string& title, const std::string& text,
                      AdAnchorPageItem& anchor) {
  设置界面* prompt = BuildPopupPanel(root, name, title, {900, 640});
  Node* box = prompt->位置->node();
  look::AddLabel(box, "Text", text, 44, look::kInk, {0, 40}, {780, 200});
  anchor._confirm = look::AddButton(box, "Watch", "观看广告", true, {190, -200}, {340, 120}, 48);
  anchor._cancel = look::AddButton(box, "Cancel", "取消", false, {-190, -200}, {340, 120}, 48);
  anchor._confirm->node()->AddComponent<FocusDefault>();
  anchor._confirm->onClick.Add([prompt] {
    ClickSound();
    prompt->消失使用();
  });
  anchor._cancel->onClick.Add([prompt] {
    BackSound();
    prompt->消失使用();
  });
  prompt->node()->GetComponent<KeyDismiss>()->close = [cancel = anchor._cancel] { cancel->Press(); };
  return prompt;
}

}  // namespace

// Listed in the order of the skill table, not of the screen: entry 6 already stands in the bottom
// row, between entries 13 and 14. There are 15 spots; a longer table makes the builder's
// spots.at(i) throw, so a new skill needs its spot here, in the same position.
const std::vector<SkillTreeSpot>& SkillTreeSpots() {
  // Three columns, one per attribute, for the first three rows; the sea's skills below them.
  static const std::vector<SkillTreeSpot> spots = {
      {0, 0}, {1, 0}, {2, 0},  // 健康卡加成, 体力卡加成, 物资卡加成
      {0, 1}, {1, 1}, {2, 1},  // 强身健体, 养精蓄锐, 勤俭持家
      {1, 4},                  // 勤勉
      {0, 2}, {1, 2}, {2, 2},  // 防疫有方, 观天有术, 储粮有方
      {0, 3}, {1, 3}, {2, 3},  // 航速提升·A, B, C
      {0, 4}, {2, 4},          // 航速提升·D, E
  };
  return spots;
}

加点界面* BuildSkillTreeScreen(Node* parent, progression::SkillTree& model) {
  const ScreenFrame frame = AddScreenFrame(parent, "SkillTree", "技能树", kTipBase);
  Node* root = frame.root;
  Node* bg = frame.bg;
  Node* header = frame.header;
  auto* screen = root->AddComponent<加点界面>(model);

  // The points on the right of the header.
  Node* star = header->AddChild("Star");
  star->rect().Place({0.5f, 0.5f}, {322, 0}, {72, 72});
  star->AddComponent<engine::Image>()->sprite = look::SkillPointStar();
  look::AddLabel(header, "PointsCaption", "技能点", 36, look::kMist, {440, 34}, {160, 56});
  screen->显示剩余点数 = look::AddLabel(header, "Points", "0", 52, look::kParchmentLight, {440, -28}, {160, 78});
  screen->显示剩余点数->bold = true;

  Node* treePanel = look::AddPanel(bg, "Tree", kTreeCenter, kTreeSize);
  auto* links = treePanel->AddChild("Links")->AddComponent<SkillLinks>();
  links->tree = &model;
  links->node()->rect().Stretch();

  技能介绍框* box = AddDescriptionBox(root);
  const auto& spots = SkillTreeSpots();
  const auto& layout = progression::DefaultSkillLayout();
  for (size_t i = 0; i < layout.size(); ++i) {
    Node* badge = nullptr;
    加点按钮* view = AddNode(treePanel, static_cast<int>(i), layout[i], spots.at(i), box, &badge);
    view->tree = screen;
    screen->节点.push_back(view);
    links->nodes.push_back(view);
    links->badges.push_back(badge);
  }

  look::AddLabel(bg, "Hint", "点击技能升级，点击“？”查看说明", 36, look::kMist, {0, kHintY}, {900, 56});

  // The rewarded placements: each button opens its prompt; the prompt's watch button is the ad's.
  screen->_resetPointButton = look::AddButton(bg, "Reset", "重置技能", false, {-250, kButtonsY}, {440, 130}, 48);
  screen->_addPointButton = look::AddButton(bg, "AddPoint", "获取技能点", true, {250, kButtonsY}, {440, 130}, 48);

  // The purchase dialog: the question, what the next level gives, confirm and cancel.
  设置界面* dialog = BuildPopupPanel(root, "PurchaseDialog", "升级技能", {900, 700});
  Node* dialogBox = dialog->位置->node();
  screen->确认窗口 = dialog;
  screen->确认窗口文字 = look::AddLabel(dialogBox, "Text", "", 48, look::kInk, {0, 110}, {800, 130});
  screen->确认窗口文字->bold = true;
  screen->_dialogDetail = look::AddLabel(dialogBox, "Detail", "", 38, look::kMutedInk, {0, -30}, {800, 120});
  engine::Button* confirm = look::AddButton(dialogBox, "Confirm", "确定", true, {190, -230}, {340, 120}, 48);
  engine::Button* cancel = look::AddButton(dialogBox, "Cancel", "取消", false, {-190, -230}, {340, 120}, 48);
  confirm->node()->AddComponent<FocusDefault>();
  confirm->onClick.Add([screen, dialog] {
    ClickSound();
    screen->点技能();
    dialog->消失使用();
  });
  cancel->onClick.Add([dialog] {
    BackSound();
    dialog->消失使用();
  });

  设置界面* resetPrompt = AddAdPrompt(root, "ResetPrompt", "重置技能", "观看一段广告，重置所有技能并返还全部技能点。",
                                     screen->_resetAllPoint);
  设置界面* pointsPrompt = AddAdPrompt(root, "PointsPrompt", "获取技能点", "观看一段广告，获得额外的技能点。",
                                      screen->_watchAdGetPoint);
  screen->_resetPointButton->onClick.Add([resetPrompt] {
    ClickSound();
    resetPrompt->出现使用();
  });
  screen->_addPointButton->onClick.Add([pointsPrompt] {
    ClickSound();
    pointsPrompt->出现使用();
  });
  box->node()->parent()->SetAsLastSibling();

  root->SetActive(false);
  return screen;
}
