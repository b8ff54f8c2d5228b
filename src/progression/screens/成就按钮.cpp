/*
 * Fills one achievement row from the store's entry and hands a claim to the list by index.
 */
#include "progression/screens/成就按钮.h"

#include <string>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "progression/screens/成就界面.h"

progression::AchievementEntry& 成就按钮::成就() const { return list->model.成就群.at(index); }

void 成就按钮::刷新信息() {
  progression::AchievementEntry& entry = 成就();
  // Must come first: the texts, colours and progress below are read from the entry this call
  // updates.
  list->model.刷新信息(entry);
  if (进度条) {
    进度条->maxValue = static_cast<float>(entry.总数);
    进度条->SetValueWithoutNotify(static_cast<float>(entry.当前数));
  }
  if (名称显示) 名称显示->text = entry.成就名称;
  if (描述显示) 描述显示->text = entry.成就描述;
  if (奖励点数) 奖励点数->text = std::to_string(entry.奖励数);
  if (进度显示) 进度显示->text = entry.进度显示();
  const bool reached = entry.可领取();
  if (按钮显示) {
    按钮显示->text = entry.按钮显示();
    按钮显示->color = reached ? 领取颜色 : 未完成颜色;
  }
  if (领取按钮图片) 领取按钮图片->color = reached ? 领取面色 : 未完成面色;
  // The button and the claimed mark both follow 已领取, so exactly one of them shows.
  if (领取按钮) 领取按钮->node()->SetActive(!entry.已领取);
  if (领取标记) 领取标记->SetActive(entry.已领取);
}

void 成就按钮::领取() {
  if (list) list->领取(index);
}
