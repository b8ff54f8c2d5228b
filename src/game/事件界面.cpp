/*
 * Switches the event panel between question and outcome, with option one's active flag as the only
 * record of which is up. An answer just goes to the controller; the panel changes when 显示结果 is
 * called.
 */
#include "game/事件界面.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "ui/effects/TapAnywhere.h"
#include "ui/look/PageLook.h"

事件界面::~事件界面() {
  if (instance == this) instance = nullptr;
}

bool 事件界面::answered() const { return !选项一->node()->activeSelf(); }

void 事件界面::显示事件(const Events_Data& 事件) {
  if (点击关闭) 点击关闭->SetEnabled(false);
  // Kept as a copy because 显示结果 later takes the outcome text from it.
  当前事件 = 事件;
  事件显示->text = 事件.event_desc;
  look::FitText(事件显示, 46, 36);
  选项一显示->text = 事件.select_1;
  选项二显示->text = 事件.select_2;
  选项一->node()->SetActive(true);
  选项二->node()->SetActive(true);
  if (关闭事件按钮) 关闭事件按钮->SetActive(false);
  node()->SetActive(true);
}

void 事件界面::Answer(bool 选一) {
  if (answered()) return;
  _controller.选项使用(选一);
}

void 事件界面::显示结果(bool 选一) {
  事件显示->text = 选一 ? 当前事件.select_1_desc : 当前事件.select_2_desc;
  look::FitText(事件显示, 46, 36);
  选项一->node()->SetActive(false);
  选项二->node()->SetActive(false);
  if (关闭事件按钮) 关闭事件按钮->SetActive(true);
  if (点击关闭) 点击关闭->SetEnabled(true);
}
