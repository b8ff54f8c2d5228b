// 结束界面: the end of a voyage — the victory or defeat panel, the four closing lines, the stories
// after a victory and a rewarded button that pays the voyage's skill points twice more. Opening
// it marks the voyage save as over.
#pragma once

#include <array>

#include "ads/AdAnchorPageItem.h"
#include "ads/AdInterfaces.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
namespace rules {
struct EndScreen;
}
class 故事界面;

class GameController;
class 结束界面 : public engine::Component, public IGetRewardCallback {
 public:
  static inline 结束界面* instance = nullptr;

  AdAnchorPageItem _getThreePoint;
  bool _isGetReward = false;
  std::array<engine::Text*, 4> 显示结束语{};  // days, draws, score, skill points
  engine::Node* 游戏成功 = nullptr;
  engine::Node* 游戏失败 = nullptr;
  // The defeat's picture for each attribute that can run out: physique (storm), health (disease),
  // supplies (famine).
  std::array<engine::Node*, 3> 失败图片{};
  engine::Text* 失败原因 = nullptr;  // which attribute ran out, in words
  故事界面* 成功故事 = nullptr;
  故事界面* 超时故事 = nullptr;
  bool 获取额外技能点 = false;
  engine::Button* _add = nullptr;

  // Plays through `controller` (its voyage is what this screen shows).
  explicit 结束界面(GameController& controller);
  ~结束界面() override;

  void 结束点数翻倍();
  void 游戏清除存档();
  // Fills the panels and lines from the end of the voyage and starts the story that follows.
  void 显示结果(const rules::EndScreen& end);

  void OnGetReward() override;
  void OnRewardAdClose() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine PointTips(int points);
  GameController& _controller;
};
