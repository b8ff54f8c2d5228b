// 游戏界面: the voyage screen — attribute bars, action points, day, debuff list, mileage bar with
// its ship, the three traits, the event picture cycle, the mileage-card picture with the rare-card
// effect, the day-transition overlay and the reward box. Its buttons call GameController.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ads/AdAnchorPageItem.h"
#include "ads/AdInterfaces.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/widgets/graphic.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
class Slider;
}  // namespace engine

class GameController;
class 游戏界面 : public engine::Component, public IGetRewardCallback {
 public:
  static inline 游戏界面* instance = nullptr;

  AdAnchorPageItem _piaoLiuPing;  // opens the reward box
  bool _isGetReward = false;
  std::array<engine::Text*, 3> 天赋{};
  std::array<engine::Text*, 3> 天赋介绍{};
  std::array<engine::Text*, 3> 天赋稀有度{};  // the rarity in words and pips
  engine::Slider* 体力 = nullptr;
  engine::Slider* 物资 = nullptr;
  engine::Slider* 健康 = nullptr;
  std::array<engine::Color, 3> 变色组{};  // above 50, above 20, otherwise
  engine::Text* 体力文字 = nullptr;
  engine::Text* 物资文字 = nullptr;
  engine::Text* 健康文字 = nullptr;
  // Beside each bar, its state in a word ("偏低", "危急"), so a low bar reads without its colour.
  engine::Text* 体力警示 = nullptr;
  engine::Text* 物资警示 = nullptr;
  engine::Text* 健康警示 = nullptr;
  engine::Text* 行动点数 = nullptr;
  engine::Button* 抽卡按钮 = nullptr;  // dimmed while the points do not pay for a draw
  engine::Slider* 里程 = nullptr;
  engine::Image* 里程图片 = nullptr;  // carries a 图片延迟消失
  std::array<engine::Sprite, 5> 里程图片库;
  engine::Node* 里程UR = nullptr;
  engine::Text* 天数显示 = nullptr;
  engine::Text* 事件显示 = nullptr;
  // Beside the words, one mark per debuff under way (disease, storm, famine), shown by shape.
  std::array<engine::Node*, 3> 异常图标{};
  engine::Text* 里程显示 = nullptr;
  engine::Image* 事件图片显示 = nullptr;
  std::array<engine::Sprite, 5> 事件图片;  // calm sea, storm, disease, famine, between
  engine::Button* 宝箱按钮 = nullptr;
  engine::CanvasGroup* 过渡界面 = nullptr;
  engine::Text* 过渡天数显示 = nullptr;
  engine::Text* 过渡里程显示 = nullptr;
  float 事件图片时间 = 1.5f;  // seconds each picture of the cycle stands

  // Plays through `controller` (its voyage is what this screen shows).
  explicit 游戏界面(GameController& controller);
  ~游戏界面() override;

  // Event picture from the debuff flags.
  void 显示事件();
  // The mileage bar and its text follow the state's shown mileage.
  void 前进();
  // Starts the day transition with its text; `后半` (the second half of the day, none on a day that
  // ended the voyage) runs when it stands.
  void 过渡界面出现(const std::string& 过渡文字, std::function<void()> 后半);
  void 显示里程图片(int number);
  // Shows the fill colour of each bar for its value.
  void 刷新变色();
  bool 过渡中() const { return _transitioning; }
  void HideTransition();

  void OnGetReward() override;
  void OnRewardAdClose() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine 循环显示事件();
  engine::Routine 过渡(std::string 过渡文字, std::function<void()> 后半);
  // The day's summary for a screen reader: day, mileage, the three values, the debuffs.
  void AnnounceDay() const;
  void ShowPicture(int index);
  bool _transitioning = false;
  GameController& _controller;
};
