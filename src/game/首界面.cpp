/*
 * Enabling the screen redraws energy and buttons from the controller's state, then starts a
 * routine that rewrites the countdown each second. An ad's reward is only flagged in OnGetReward;
 * the energy is added when the ad closes.
 */
#include "game/首界面.h"

#include <string>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/rules/PlayEnergy.h"
#include "game/rules/VoyageSave.h"

首界面::首界面(GameController& controller) : _controller(controller) { instance = this; }

首界面::~首界面() {
  if (instance == this) instance = nullptr;
}

void 首界面::OnEnable() {
  刷新首界面();
  StartRoutine(Countdown());
}

// Once a second of wall-clock game time, whatever the presentation speed.
engine::Routine 首界面::Countdown() {
  while (true) {
    if (恢复倒计时)
      恢复倒计时->text = rules::恢复倒计时文字(rules::下次恢复秒数(_controller.voyage, _controller.context()));
    co_await engine::Wait::Seconds(1);
  }
}

void 首界面::刷新首界面() {
  体力显示->text = std::to_string(_controller.voyage.游戏体力);
  const bool full = _controller.voyage.游戏体力 == 5;
  疲劳按钮->SetActive(!full);
  // At 4 the button shows and an ad is loaded for it; at 5 neither happens.
  if (!full) _addTili.LoadAd();
  游戏中 = rules::有进行中的航行(_controller.context());
  全部按钮[0]->SetActive(!游戏中);
  全部按钮[1]->SetActive(游戏中);
  全部按钮[2]->SetActive(游戏中);
  if (按钮组) 按钮组->spacing = 游戏中 ? engine::Vec2{0, 40} : engine::Vec2{0, 100};
}

void 首界面::OnGetReward() { _isGetReward = true; }

void 首界面::OnRewardAdClose() {
  if (!_isGetReward) {
    // Closed without a reward: another ad is loaded for the next try.
    _addTili.LoadAd();
    return;
  }
  _controller.增加疲劳值();
  _isGetReward = false;
}
