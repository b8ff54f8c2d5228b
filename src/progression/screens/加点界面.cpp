/*
 * Connects the skill tree's model to its widgets and ads. A tap goes to the model, which returns a
 * record; the screen turns that into a sound, a tip or the purchase dialog. Redrawing takes a
 * separate path: the model calls onRefreshed, which runs ShowTree, so the operations here don't
 * redraw anything themselves.
 */
#include "progression/screens/加点界面.h"

#include "audio/设置界面.h"
#include "channel/SDKManager.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "progression/screens/ScreenFeedback.h"
#include "progression/screens/加点按钮.h"

using progression_screens::Play;
using progression_screens::Tip;

加点界面::加点界面(progression::SkillTree& model) : model(model) {
  instance = this;
  model.onRefreshed = [this] { ShowTree(); };
}

加点界面::~加点界面() {
  // A newer screen may already have taken `instance`, so only its current holder clears it.
  if (instance == this) instance = nullptr;
  // The model outlives the screen, and the callback holds `this`; left in place, the next refresh
  // would call into a destroyed screen.
  model.onRefreshed = nullptr;
}

void 加点界面::Awake() {
  SDKManager* sdk = SDKManager::I();
  _resetAllPoint.SetRewardCallback(this, std::nullopt, sdk->ResetPoint());
  _watchAdGetPoint.SetRewardCallback(this, std::nullopt, sdk->GetPoint());
  if (_resetPointButton) _resetPointButton->onClick.Add([this] { model.选择广告(ADType::Reset); });
  if (_addPointButton) _addPointButton->onClick.Add([this] { model.选择广告(ADType::AddPoint); });
}

void 加点界面::OnEnable() {
  // A first start restores nothing (and so refreshes nothing): opening shows the tree as it is.
  刷新显示();
  _resetAllPoint.LoadAd();
  _watchAdGetPoint.LoadAd();
}

void 加点界面::OnDisable() {
  _resetAllPoint.DisposeAllAd(false);
  _watchAdGetPoint.DisposeAllAd(false);
}

void 加点界面::点击加点(int node) {
  const progression::SkillClick click = model.点击加点(node);
  Play(click.sound);
  Tip(click.tip);
  // A click that opens no dialog ends here, after its sound and tip.
  if (!click.openDialog) return;
  if (确认窗口文字) 确认窗口文字->text = click.dialogText;
  if (_dialogDetail) {
    // The current row says what the next level gives (CN_desc_2), or what a maxed node gives now.
    const progression::SkillNode& n = model.所有按钮.at(node);
    const Talent_Data* row = model.行(node, n.当前等级);
    _dialogDetail->text = !row ? std::string() : n.点满() ? row->CN_desc_1 : row->CN_desc_2;
  }
  if (确认窗口) 确认窗口->出现使用();
}

void 加点界面::点技能() {
  const progression::SkillPurchase purchase = model.点技能();
  Play(purchase.sound);
  Tip(purchase.tip);
}

progression::PointsGained 加点界面::获取点数(int 加点) {
  progression::PointsGained gained = model.获取点数(加点);
  Tip(gained.tip);
  return gained;
}

void 加点界面::重置点数() {
  Tip(model.重置点数());
  // Loads the next ad for this placement, so that the button can be used again while the screen
  // stays open.
  LoadAdOf(ADType::Reset);
}

void 加点界面::观看广告获取技能点() {
  Tip(model.观看广告获取技能点().tip);
  LoadAdOf(ADType::AddPoint);
}

void 加点界面::ShowTree() {
  if (显示剩余点数) 显示剩余点数->text = std::to_string(model.剩余点数);
  for (加点按钮* view : 节点) {
    if (!view) continue;
    const progression::SkillNode& n = model.所有按钮.at(view->index);
    // Called for every node, even one without a plus sign, because this call also redraws the
    // badge and labels.
    const bool open = view->前置达成();
    // A locked node offers nothing to buy yet: no plus sign until its prerequisites are met.
    if (view->加号按钮) view->加号按钮->SetActive(open && n.最大等级 != n.当前等级);
  }
}

void 加点界面::OnGetReward() { model.OnGetReward(); }

void 加点界面::OnRewardAdClose() {
  const progression::AdClosed closed = model.OnRewardAdClose();
  Tip(closed.tip);
  LoadAdOf(static_cast<ADType>(closed.reloadType));
}

// Any type other than Reset loads the extra-points placement.
void 加点界面::LoadAdOf(ADType type) {
  (type == ADType::Reset ? _resetAllPoint : _watchAdGetPoint).LoadAd();
}
