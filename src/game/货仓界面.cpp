/*
 * Shows the six cargo cards with their counts and a detail view, and uses cards through the
 * controller. To open or close, the change is first handed over as a page-turn listener, then the
 * turn is started.
 */
#include "game/货仓界面.h"

#include "engine/core/node.h"
#include "game/GameController.h"
#include "game/rules/VoyageRules.h"

namespace {

std::string Count(int* counter) { return "x" + std::to_string(counter ? *counter : 0); }

}  // namespace

货仓界面::货仓界面(GameController& controller) : _controller(controller) { instance = this; }

货仓界面::~货仓界面() {
  if (instance == this) instance = nullptr;
}

bool 货仓界面::IsOpen() const { return node()->activeSelf(); }

void 货仓界面::显示货仓() {
  GameController& c = _controller;
  c.翻页监听.Add([this] { 显示卡牌数(); });
  c.切换界面(2);
}

void 货仓界面::退出货仓() {
  GameController& c = _controller;
  c.翻页监听.Add([this] { Quit(); });
  c.切换界面(2);
}

void 货仓界面::显示卡牌数() {
  for (int i = 0; i < 6; ++i) 显示数量[i]->text = Count(rules::货仓数量(_controller.voyage, i));
  node()->SetActive(true);
}

void 货仓界面::Quit() { node()->SetActive(false); }

void 货仓界面::显示详情(int 卡编号) {
  当前卡片 = 卡编号;
  if (卡编号 >= 0 && 卡编号 < 6) {
    显示卡片名称->text = 卡片名称[卡编号];
    显示卡片介绍->text = 卡片介绍[卡编号];
    显示图片->sprite = 卡片图片[卡编号];
    显示卡片数量->text = Count(rules::货仓数量(_controller.voyage, 卡编号));
  }
  详细界面->SetActive(true);
}

void 货仓界面::使用卡片(int 卡编号) {
  _controller.使用卡片(卡编号);
  // Other numbers still reach the controller but have no count text here to refresh.
  if (卡编号 < 0 || 卡编号 >= 6) return;
  const std::string count = Count(rules::货仓数量(_controller.voyage, 卡编号));
  显示数量[卡编号]->text = count;
  if (当前卡片 == 卡编号) 显示卡片数量->text = count;
}

// Uses the card last opened in detail, then saves; the numbered overload makes no save call
// itself.
void 货仓界面::使用卡片() {
  使用卡片(当前卡片);
  _controller.储存游戏进度();
}
