// 成就按钮: one row of the achievements list. Its state is the store's entry at `index`; the row
// shows name, description, reward, progress and the claim button or the claimed mark.
#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine
namespace progression {
struct AchievementEntry;
}
class 成就界面;

class 成就按钮 : public engine::Component {
 public:
  // Scene configuration and references.
  成就界面* list = nullptr;  // the screen this row is on
  std::size_t index = 0;    // the entry's place in the store's 成就群
  engine::Button* 领取按钮 = nullptr;
  engine::Image* 领取按钮图片 = nullptr;  // the claim button's face, in one of the two colours below
  engine::Color 领取面色 = engine::Color::White();    // face while claimable
  engine::Color 未完成面色 = engine::Color::Hex(0x9A9A9A);  // face, dimmed, while the target is open
  engine::Text* 按钮显示 = nullptr;
  engine::Color 未完成颜色 = engine::Color::White();
  engine::Color 领取颜色 = engine::Color::White();
  engine::Text* 名称显示 = nullptr;
  engine::Text* 描述显示 = nullptr;
  engine::Text* 奖励点数 = nullptr;
  engine::Text* 进度显示 = nullptr;
  engine::Node* 领取标记 = nullptr;
  engine::Slider* 进度条 = nullptr;

  progression::AchievementEntry& 成就() const;
  // Brings the row up to date with its counter.
  void 刷新信息();
  // Claims the reward when reached; refreshes the row in every case.
  void 领取();
};
