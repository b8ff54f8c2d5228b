// 货仓界面: the cargo hold over the voyage screen — the count of each of the six kinds of card, a
// detail panel for one kind and its use button. Using a card is a rule.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/widgets/graphic.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class GameController;
class 货仓界面 : public engine::Component {
 public:
  static inline 货仓界面* instance = nullptr;

  std::array<engine::Text*, 6> 显示数量{};
  std::array<std::string, 6> 卡片介绍;
  std::array<std::string, 6> 卡片名称;
  std::array<engine::Sprite, 6> 卡片图片;
  engine::Node* 详细界面 = nullptr;
  engine::Text* 显示卡片名称 = nullptr;
  engine::Text* 显示卡片介绍 = nullptr;
  engine::Image* 显示图片 = nullptr;
  engine::Text* 显示卡片数量 = nullptr;
  int 当前卡片 = 0;

  // Plays through `controller` (its voyage is what this screen shows).
  explicit 货仓界面(GameController& controller);
  ~货仓界面() override;

  void 显示货仓();
  void 退出货仓();
  void 显示卡牌数();
  void Quit();
  void 显示详情(int 卡编号);
  void 使用卡片(int 卡编号);
  // The detail panel's use button: uses the card on show, then saves once more.
  void 使用卡片();
  bool IsOpen() const;

 private:
  GameController& _controller;
};
