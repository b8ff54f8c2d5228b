/*
 * Fills a tip panel from a prompt and slides it between three stored positions. Showing and
 * dismissing both stop the current routines before starting Slide, so two slides do not compete
 * for the panel. The node stays active until a slide out has finished.
 */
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
  // A newer panel may already have taken the slot.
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
  // An open panel slides in again with its new text even if the prompt does not ask to open.
  if (prompt.opens || wasOpen) {
    StopAllRoutines();
    StartRoutine(Slide(0, 1, true));
  }
}

void Debuff提示界面::消失使用() {
  if (AudioController::main) AudioController::main->Play(AudioController::main->游戏按钮音效);
  StopAllRoutines();
  StartRoutine(Slide(1, 2, false));
}

// The panel moves from one resting place to the next while the plate fades over the same time.
engine::Routine Debuff提示界面::Slide(int from, int to, bool appear) {
  位置->Stop();
  位置->初始位置 = 位置记录[from];
  位置->结束位置 = 位置记录[to];
  位置->SetEnabled(false);
  位置->SetEnabled(true);
  for (float t = 0; t < 1;) {
    // The cap makes the last pass use exactly 1, so the plate ends fully opaque or fully clear. A
    // step of 0.02 with 单次时间 at 0.5 takes about 25 passes.
    t = std::min(t + engine::Time::Presented(engine::Time::fixedDeltaTime) / 位置->单次时间, 1.0f);
    背景板->color = engine::Color::White().WithAlpha(appear ? t : 1 - t);
    co_await engine::Wait::FixedStep();
  }
  if (!appear) node()->SetActive(false);
}
