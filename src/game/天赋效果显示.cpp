/*
 * Starts a new wait on each enable and stops it on disable, so a pending reveal cannot show the
 * text afterwards.
 */
#include "game/天赋效果显示.h"

#include "engine/core/node.h"
#include "engine/core/time.h"

void 天赋效果显示::OnEnable() { StartRoutine(Reveal()); }

void 天赋效果显示::OnDisable() {
  StopAllRoutines();
  if (文字显示) 文字显示->SetActive(false);
}

engine::Routine 天赋效果显示::Reveal() {
  co_await engine::Wait::Seconds(engine::Time::PresentationWait(0.7));
  if (文字显示) 文字显示->SetActive(true);
}
