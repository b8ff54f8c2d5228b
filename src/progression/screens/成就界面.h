// 成就界面: the achievements screen. The counters, the announcements, the entries, claiming and
// the list's order are the game session's AchievementStore the screen is handed (`model`); this
// component builds a row per entry once the store has built them, keeps the rows in the store's
// order, passes announcements to the banner and presents what a claim returns.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/globals.h"
#include "engine/core/runtime.h"
#include "progression/achievements/AchievementStore.h"

namespace engine {
class Node;
}
class 成就按钮;
class 成就提示;

class 成就界面 : public engine::Component {
 public:
  // The live screen, from its creation until it is destroyed.
  static inline 成就界面* instance = nullptr;
  static inline const bool _joinsReset = engine::Globals::OnReset([] { instance = nullptr; });

  // Shows `model` from now on; the store must outlive the screen.
  explicit 成就界面(progression::AchievementStore& model);
  ~成就界面() override;

  progression::AchievementStore& model;

  // Scene configuration and references.
  engine::Prefab 单个成就按钮;               // one row (carries a 成就按钮)
  engine::Node* 成就栏父物体 = nullptr;       // the list's content, with its 成就栏
  std::vector<成就按钮*> 行;                  // the rows made, one per entry of 成就群, same order
  成就提示* banner = nullptr;                 // where reached achievements are announced

  // The counter by key, as the store gives it.
  int 读取成就(std::string_view 编号) const { return model.读取成就(编号); }
  // Stores the counter; the store hands every achievement it reaches to the banner.
  void 存储成就(std::string_view 编号, int 完成个数) { model.存储成就(编号, 完成个数); }
  // Refreshes every row and re-attaches them in the store's order: claimable first, claimed last.
  void 刷新();
  // Claims the entry and shows the outcome.
  void 领取(std::size_t index);

 protected:
  // Opening the screen brings the list's order up to date.
  void OnEnable() override;

 private:
  // One row per entry of the store under the list (the store has just built them).
  void BuildRows();
  void Announce();
};
