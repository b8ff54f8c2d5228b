// 事件界面: the event panel over the voyage screen — the event's text and two options; after an
// answer the outcome text, and a tap anywhere closes it. The answer itself is a rule. The scene
// builds it hidden.
#pragma once

#include "engine/core/component.h"
#include "progression/data/DataRecords.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class 点击任意位置触发;

class GameController;
class 事件界面 : public engine::Component {
 public:
  static inline 事件界面* instance = nullptr;

  engine::Text* 事件显示 = nullptr;
  engine::Button* 选项一 = nullptr;
  engine::Button* 选项二 = nullptr;
  engine::Text* 选项一显示 = nullptr;
  engine::Text* 选项二显示 = nullptr;
  engine::Node* 关闭事件按钮 = nullptr;
  点击任意位置触发* 点击关闭 = nullptr;  // enabled once an option has been chosen
  Events_Data 当前事件;

  void 显示事件(const Events_Data& 事件);
  void 选项一使用() { Answer(true); }
  void 选项二使用() { Answer(false); }
  // The answer is shown: the outcome text replaces the options.
  void 显示结果(bool 选一);
  bool answered() const;

  explicit 事件界面(GameController& controller) : _controller(controller) { instance = this; }
  ~事件界面() override;

 private:
  void Answer(bool 选一);
  GameController& _controller;
};
