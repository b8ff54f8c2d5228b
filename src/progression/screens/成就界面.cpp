/*
 * Keeps a list of achievement rows in step with the store behind it. The constructor hooks the
 * store's two callbacks: the built one makes the rows and then announces, the other only
 * announces. Row i stands for entry i from then on, so claims and reordering both work by index.
 */
#include "progression/screens/成就界面.h"

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "progression/screens/ScreenFeedback.h"
#include "progression/screens/成就提示.h"
#include "progression/screens/成就按钮.h"
#include "progression/screens/成就栏.h"

成就界面::成就界面(progression::AchievementStore& model) : model(model) {
  instance = this;
  model.onBuilt = [this] { BuildRows(); };
  model.onAnnouncement = [this] { Announce(); };
}

成就界面::~成就界面() {
  if (instance == this) instance = nullptr;
  // Both callbacks capture `this` and the store outlives the screen, so they must go before the
  // object does.
  model.onBuilt = nullptr;
  model.onAnnouncement = nullptr;
}

void 成就界面::Announce() {
  for (const std::string& name : model.TakeAnnouncements())
    if (banner) banner->添加成就(name);
}

void 成就界面::BuildRows() {
  if (!成就栏父物体 || !单个成就按钮) return;
  成就栏父物体->rect().SetLocalPosition({0, 0, 0});
  for (std::size_t i = 0; i < model.成就群.size(); ++i) {
    engine::Node* made = engine::Instantiate(单个成就按钮, 成就栏父物体);
    made->rect().localScale = {1, 1, 1};
    auto* row = made->GetComponent<成就按钮>();
    if (!row) continue;
    row->list = this;
    row->index = i;
    row->刷新信息();
    行.push_back(row);
  }
  if (auto* list = 成就栏父物体->GetComponent<成就栏>()) list->OnStart();
  if (auto* grid = 成就栏父物体->GetComponent<engine::GridLayoutGroup>()) grid->Layout();
  Announce();
}

void 成就界面::刷新() {
  // The store goes first because the loop over 排列 reads the order it leaves: 排列 {2, 0, 1} puts row
  // 2 first, then 0, then 1.
  model.刷新();
  for (成就按钮* row : 行) row->刷新信息();
  // Re-attach in display order: each row moves to the end, so the last moved ends up last.
  for (std::size_t i : model.排列)
    if (i < 行.size()) 行[i]->node()->SetAsLastSibling();
  if (auto* grid = 成就栏父物体 ? 成就栏父物体->GetComponent<engine::GridLayoutGroup>() : nullptr) grid->Layout();
}

void 成就界面::领取(std::size_t index) {
  const progression::AchievementClaim claim = model.领取(index);
  if (claim.claimed) progression_screens::Tip(claim.points.tip);  // the tree's display followed by itself
  // Only this row is redrawn; its place in the list changes at the next 刷新.
  if (index < 行.size()) 行[index]->刷新信息();
  progression_screens::Play(claim.sound);
}

void 成就界面::OnEnable() { 刷新(); }
