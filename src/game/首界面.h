// 首界面: the home screen — play energy with a rewarded unit when it is not full, and either the
// start button or the two buttons of a voyage saved as under way.
#pragma once

#include <array>

#include "ads/AdAnchorPageItem.h"
#include "ads/AdInterfaces.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Node;
class Text;
}  // namespace engine

class GameController;
class 首界面 : public engine::Component, public IGetRewardCallback {
 public:
  static inline 首界面* instance = nullptr;

  engine::GridLayoutGroup* 按钮组 = nullptr;
  std::array<engine::Node*, 3> 全部按钮{};  // 0 start; 1, 2 continue and start over
  engine::Node* 疲劳按钮 = nullptr;
  engine::Text* 体力显示 = nullptr;
  engine::Text* 恢复倒计时 = nullptr;  // the time to the next unit while the energy is not full
  bool 游戏中 = false;
  engine::Node* 故事显示 = nullptr;  // carries the opening story
  AdAnchorPageItem _addTili;
  engine::Button* _watchAd = nullptr;
  bool _isGetReward = false;

  // Plays through `controller` (its voyage is what this screen shows).
  explicit 首界面(GameController& controller);
  ~首界面() override;

  void 刷新首界面();

  void OnGetReward() override;
  void OnRewardAdClose() override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Countdown();
  GameController& _controller;
};
