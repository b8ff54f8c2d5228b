/*
 * Connects the check-again and quit buttons that both anti-addiction prompts share, and registers
 * each prompt with UIManager under its own concrete type.
 */
#include "channel/AntiPrompt.h"

#include "channel/LoginAntiPrompt.h"
#include "channel/SDKManager.h"
#include "channel/TaptapAntiPrompt.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "ui/UIManager.h"

void AntiPrompt::BindButtons() {
  if (_reAnti) _reAnti->onClick.Add([this] { ReAnti(); });
  if (_closeGame) _closeGame->onClick.Add([this] { CloseGame(); });
}

void AntiPrompt::ReAnti() { StartRoutine(ReAntiFlow()); }

engine::Routine AntiPrompt::ReAntiFlow() {
  UIAudioHooks::PlayUISfxAudio(UISfxType::ButtonClick);
  // Awaited so the hide has finished before the check starts: a failing check shows the prompt
  // again, and a hide still running would work against it.
  co_await OnHide();
  SDKManager::I()->CheckFangChenMi();
}

void AntiPrompt::CloseGame() {
  UIAudioHooks::PlayUISfxAudio(UISfxType::PageBackEvent);
  engine::Application::Quit();
}

void TaptapAntiPrompt::Register() {
  UIManager::I()->Register<TaptapAntiPrompt>(this);
  BindButtons();
}

void LoginAntiPrompt::Register() {
  UIManager::I()->Register<LoginAntiPrompt>(this);
  BindButtons();
}
