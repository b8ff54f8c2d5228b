// 加点界面: the skill-tree screen. Everything the tree decides (points, the fifteen bonus values,
// levels, purchase and its refusals, reset, the progression save) is the game session's SkillTree
// the screen is handed (`model`). This component presents what those operations return (tips,
// sounds, the purchase dialog, the nodes' pictures and labels), follows every change of the tree
// and runs the screen's two rewarded placements.
#pragma once

#include <vector>

#include "ads/AdAnchorPageItem.h"
#include "ads/AdInterfaces.h"
#include "engine/core/component.h"
#include "engine/core/globals.h"
#include "progression/skilltree/SkillTree.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class 设置界面;
class 加点按钮;

class 加点界面 : public engine::Component, public IGetRewardCallback {
 public:
  using ADType = progression::SkillTree::ADType;

  // The live screen, from its creation until it is destroyed.
  static inline 加点界面* instance = nullptr;
  static inline const bool _joinsReset = engine::Globals::OnReset([] { instance = nullptr; });

  // Shows `model` from now on; the tree must outlive the screen.
  explicit 加点界面(progression::SkillTree& model);
  ~加点界面() override;

  progression::SkillTree& model;

  // Scene references.
  AdAnchorPageItem _resetAllPoint;    // the reset placement: watch and cancel buttons
  AdAnchorPageItem _watchAdGetPoint;  // the extra-points placement
  engine::Button* _resetPointButton = nullptr;  // asks for the reset ad (opens its prompt)
  engine::Button* _addPointButton = nullptr;    // asks for the extra-points ad
  设置界面* 确认窗口 = nullptr;                  // the purchase dialog
  engine::Text* 确认窗口文字 = nullptr;
  engine::Text* _dialogDetail = nullptr;  // under the question: what the next level gives
  engine::Text* 显示剩余点数 = nullptr;
  // The nodes on screen, one per entry of 所有按钮 and in its order.
  std::vector<加点按钮*> 节点;

  // The tree's operations with their tips and sounds shown. Every change of points or levels ends
  // in 刷新显示, so what is on show follows whoever made the change.
  void 点击加点(int node);
  void 点技能();
  progression::PointsGained 获取点数(int 加点);
  // The silent form (区分 is not read), as the tree has it.
  progression::PointsGained 获取点数(int 加点, int 区分) { return model.获取点数(加点, 区分); }
  void 重置点数();
  void 观看广告获取技能点();
  // The model's refresh, which shows the points, every node's plus sign, picture and labels.
  void 刷新显示() { model.刷新显示(); }

  void OnGetReward() override;
  void OnRewardAdClose() override;

 protected:
  // Registers the two placements with their ad ids and hooks the two ad buttons.
  void Awake() override;
  // Brings the display up to date; both placements load their ads.
  void OnEnable() override;
  // Both dispose of their ads, loading none.
  void OnDisable() override;

 private:
  void LoadAdOf(ADType type);
  // What the tree is now: the points, every node's plus sign, picture and labels.
  void ShowTree();
};
