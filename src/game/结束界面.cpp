/*
 * Ends a voyage: enabling the screen resets the reward flags, loads the ad and clears the voyage
 * save, while 显示结果 fills the panels and starts a story if one is due. An ad watched to its reward
 * pays extra skill points, once per opening of the screen.
 */
#include "game/结束界面.h"

#include "audio/AudioController.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/GameSession.h"
#include "game/rules/VoyageSave.h"
#include "game/故事界面.h"
#include "ui/tips/TipQueue.h"

结束界面::结束界面(GameController& controller) : _controller(controller) { instance = this; }

结束界面::~结束界面() {
  if (instance == this) instance = nullptr;
}

void 结束界面::OnEnable() {
  获取额外技能点 = false;
  _isGetReward = false;
  if (_add) _add->node()->SetActive(true);
  _getThreePoint.LoadAd();
  游戏清除存档();
}

void 结束界面::OnDisable() { _getThreePoint.DisposeAllAd(false); }

void 结束界面::游戏清除存档() { rules::游戏清除存档(_controller.context()); }

void 结束界面::显示结果(const rules::EndScreen& end) {
  游戏成功->SetActive(end.胜利);
  游戏失败->SetActive(!end.胜利);
  // Any cause other than these two, a finished voyage included, selects picture 0.
  const int picture = end.cause == rules::EndCause::健康归零 ? 1 : end.cause == rules::EndCause::物资归零 ? 2 : 0;
  for (size_t i = 0; i < 失败图片.size(); ++i)
    if (失败图片[i]) 失败图片[i]->SetActive(static_cast<int>(i) == picture);
  if (失败原因) 失败原因->text = rules::失败原因文字(end.cause);
  for (int i = 0; i < 4; ++i) 显示结束语[i]->text = end.显示结束语[i];
  node()->SetActive(true);
  if (end.story == rules::EndScreen::Story::成功故事 && 成功故事) 成功故事->开始游戏故事();
  if (end.story == rules::EndScreen::Story::超时故事 && 超时故事) 超时故事->开始游戏故事();
}

void 结束界面::结束点数翻倍() {
  AudioController* sound = AudioController::main;
  if (获取额外技能点) {
    TipQueue::ShowTipAction("不可重复领取");
    if (sound) sound->Play(sound->报错音效);
    return;
  }
  if (sound) sound->Play(sound->使用按钮);
  const int points = _controller.voyage.游戏结束获得积分;
  // With 10 points this adds 20, and the line below then reads 30（10 × 3）.
  _controller.session().voyageProgression.AddPointsSilently(2 * points);
  获取额外技能点 = true;
  // The line says what the voyage paid in the end, not only its first share.
  显示结束语[3]->text = "获得技能点：" + std::to_string(3 * points) + "（" + std::to_string(points) + " × 3）";
  StartRoutine(PointTips(points));
}

// Only shows tips: the same amount twice, 0.2 s apart before presentation speed, one for each
// extra share already paid by the caller.
engine::Routine 结束界面::PointTips(int points) {
  const std::string tip = "获得技能点：" + std::to_string(points);
  TipQueue::ShowTipAction(tip);
  co_await engine::Wait::Seconds(engine::Time::PresentationWait(0.2));
  TipQueue::ShowTipAction(tip);
}

void 结束界面::OnGetReward() { _isGetReward = true; }

void 结束界面::OnRewardAdClose() {
  if (!_isGetReward) {
    _getThreePoint.LoadAd();
    return;
  }
  结束点数翻倍();
  _isGetReward = false;
  if (_add) _add->node()->SetActive(false);
}
