// 选择天赋: the talent selection — four offered traits, three to choose. The deal, the choice and
// the confirm are rules; this screen shows the offers in their rarity colours, keeps its toggles
// in step with the state and offers a rewarded re-deal.
#pragma once

#include <array>

#include "ads/AdAnchorPageItem.h"
#include "ads/AdInterfaces.h"
#include "engine/core/component.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
class 物体位置变化;

class GameController;
class 选择天赋 : public engine::Component, public IGetRewardCallback {
 public:
  static inline 选择天赋* instance = nullptr;

  AdAnchorPageItem _refreshTalent;
  bool _isGetReward = false;
  std::array<engine::Text*, 4> 天赋文字{};
  std::array<engine::Text*, 4> 天赋介绍文字{};
  std::array<engine::Toggle*, 4> 天赋选择{};
  std::array<engine::Text*, 4> 天赋稀有度{};  // the rarity in words and pips, beside its colour
  engine::Text* 确认文字 = nullptr;
  物体位置变化* 帆板 = nullptr;

  // Plays through `controller` (its voyage is what this screen shows).
  explicit 选择天赋(GameController& controller);
  ~选择天赋() override;

  // After a deal: the offers' names, colours and descriptions; the sail board runs again.
  void 随机天赋();
  void 刷新随机天赋();
  // Bound to the value change of toggle `index`.
  void 选择该天赋(int index, bool isOn);
  void 确认选择();
  // The toggles follow the state's choices.
  void 同步选择();

  void OnGetReward() override;
  void OnRewardAdClose() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOffers();
  GameController& _controller;
};
