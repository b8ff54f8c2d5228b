#include "game/Debuff提示界面.h"

#include "audio/AudioController.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/rules/Outcome.h"
#include "ui/effects/CurveAnimation.h"
#include "ui/look/PageLook.h"

Debuff提示界面::~Debuff提示界面() {
  if (instance == this) instance = nullptr;
}

bool Debuff提示界面::IsOpen() const { return node()->activeSelf(); }

void Debuff提示界面::显示提示(const rules::DebuffPrompt& prompt) {
  const bool wasOpen = IsOpen();
  位置->node()->rect().SetLocalPosition(位置记录[0]);
  背景板->color = engine::Color::White().WithAlpha(0);
  文字提示->text = prompt.文字提示();
  look::FitText(文字提示, 40, 30);
  for (rules::音效 sound : prompt.sounds) GameController::PlaySound(sound);
  if (prompt.opens) node()->SetActive(true);
  if (prompt.opens || wasOpen) {
    StopAllRoutines();
    StartRoutine(Appear());
  }
}

void Debuff提示界面::消失使用() {
  if (AudioController::main) AudioController::main->Play(AudioController::main->游戏按钮音效);
  StopAllRoutines();
  StartRoutine(Disappear());
}

engine::Routine Debuff提示界面::Appear() {
  float t = 0;
  位置->Stop();
  位置->初始位置 = 位置记录[0];
  位置->结束位置 = 位置记录[1];
  位置->SetEnabled(false);
  位置->SetEnabled(true);
  while (t < 1) {
    co_await engine::Wait::FixedStep();
    t += engine::Time::Presented(engine::Time::fixedDeltaTime) / 位置->单次时间;
    背景板->color = engine::Color::White().WithAlpha(std::min(t, 1.0f));
  }
}

engine::Routine Debuff提示界面::Disappear() {
  float t = 0;
  位置->Stop();
  位置->初始位置 = 位置记录[1];
  位置->结束位置 = 位置记录[2];
  位置->SetEnabled(false);
  位置->SetEnabled(true);
  while (t < 1) {
    背景板->color = engine::Color::White().WithAlpha(1 - t);
    t += engine::Time::Presented(engine::Time::fixedDeltaTime) / 位置->单次时间;
    co_await engine::Wait::FixedStep();
  }
  node()->SetActive(false);
}
