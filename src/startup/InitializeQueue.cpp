/*
 * Defines the start-up steps as coroutines and the order in which each queue runs them. The
 * constructors fill the deque, and the driver takes routines off its front and awaits them one by
 * one. Most steps build a helper object as a local of the coroutine, so it lives exactly as long
 * as the step. They share the loading page through _startInit, which is why that page is shown
 * before the steps that report on it.
 */
#include "startup/InitializeQueue.h"

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "startup/InitLoadPage.h"
#include "startup/LogoShow.h"
#include "startup/StartInitSequence.h"
#include "startup/steps/StartupSteps.h"
#include "storage/bundles/ReadAssetbundle.h"
#include "ui/tools/GameState.h"

// Moves the routine out before popping, since the pop destroys its slot. From then on the caller
// owns it and RemainingStep no longer counts it.
engine::Routine InitializeQueue::OnGetNextInitializeItem() {
  engine::Routine head = std::move(_initializeTasks.front());
  _initializeTasks.pop_front();
  return head;
}

engine::Routine InitializeSteps::OnCheckHotUpdate() { co_await engine::Wait::EndOfFrame(); }
engine::Routine InitializeSteps::OnInitSDK() { co_await engine::Wait::EndOfFrame(); }

engine::Routine InitializeSteps::OnUserAgree() {
  StepPromptUserAgree step(_startInit->_infoAgree);
  co_await step.PromptUser();
}

engine::Routine InitializeSteps::OnCheckAndroidPermission() {
  StepCheckAndroidPermission step(_startInit);
  co_await step.StartCheck();
}

namespace {
// The last logo stays at full strength while the loading page fades in over it; once the page
// covers the screen the logos leave it.
engine::Routine HideLogosOnceCovered(LogoShow* logos, InitLoadPage* page) {
  co_await engine::Wait::Until{[page] { return page->IsShowing() && page->CanvasGroup()->alpha >= 1; }};
  logos->HideChain();
}
}  // namespace

engine::Routine InitializeSteps::OnShowLogo() {
  const auto start = std::chrono::steady_clock::now();
  LogoShow* logos = _startInit->FirstShowLogo();
  // The key defaults to 0, so the chain cannot be skipped on the first launch. It is set to 1 only
  // after the chain ends, so quitting halfway leaves the next launch unskippable too.
  logos->SetChainSkippable(engine::Prefs::GetInt(LogoShow::kSeenKey, 0) != 0);
  co_await logos->Show();
  // Show completes with the first logo, because each later one is started without being awaited.
  // This flag tells when the whole chain is over.
  co_await engine::Wait::Until{[] { return GameState::PlayLogoEnd; }};
  // Runs beside the queue instead of being awaited: the page it waits for is only shown by the
  // later OnShowLoading step, so awaiting it here would stall the start-up for good.
  _startInit->StartRoutine(HideLogosOnceCovered(logos, _startInit->hotInitLoadPage));
  engine::Prefs::SetInt(LogoShow::kSeenKey, 1);
  _startInit->logoWait = std::chrono::steady_clock::now() - start;
}

engine::Routine InitializeSteps::OnCheckNet() {
  StepCheckNet step(_startInit->_netPrompt, _startInit->hotInitLoadPage);
  co_await step.StartCheckNet();
}

engine::Routine InitializeSteps::OnShowLoading() {
  co_await _startInit->hotInitLoadPage->OnShow();
  _startInit->hotInitLoadPage->StartCheckNetOrUpdate();
}

engine::Routine InitializeSteps::OnCheckLogin() {
  // The prompt is set once for sign-in and the check after it, as OnCheckAnti sets none itself.
  _startInit->ShowInitStep(StartInitSequence::kAntiCheckPrompt);
  StepCheckTaptapLogin step(_startInit->taptapLoginUi);
  co_await step.CheckTaptapIsLogin();
}

engine::Routine InitializeSteps::OnCheckAnti() {
  StepCheckTaptapAnti step(_startInit->_taptapAntiPrompt);
  co_await step.StartCheckAnti();
}

engine::Routine InitializeSteps::OnLoadScene() {
  _startInit->ShowInitStep(StartInitSequence::kSceneLoadPrompt);
  LoadScene step;
  co_await step.StartLoadScene();
}

engine::Routine InitializeSteps::OnLoadGameData() {
  // Carries the reason out of the handler, because C++ forbids co_await inside a catch block and
  // the failure path has to wait.
  std::optional<std::string> failure;
  try {
    LoadGameData step;
    co_await step.LoadData();
  } catch (const DataLoadError& e) {
    failure = e.reason;
  }
  if (!failure) {
    engine::Prefs::ReleaseWrites();  // the data is in: what the start-up changed may be saved now
    co_return;
  }
  // The game cannot run without its tables: say why, offer to quit, and go no further. Nothing was
  // written to the saves on the way here.
  engine::Application::SetExitCode(StartInitSequence::kDataLoadFailedExitCode);
  _startInit->hotInitLoadPage->ShowLoadFailure(*failure);
  // The condition never holds, so this step never completes and the driver cannot go on to hide
  // the page. The quit button remains the way out.
  co_await engine::Wait::Until{[] { return false; }};
}

engine::Routine InitializeSteps::OnLoadPlayerSave() { co_await engine::Wait::EndOfFrame(); }

engine::Routine InitializeSteps::OnHideLoading() {
  // Comes before the fade so that the page stops taking input while it is still visible.
  _startInit->HandOverToGame();
  _startInit->hotInitLoadPage->FadeTitleOut();
  co_await _startInit->hotInitLoadPage->OnHide();
}

engine::Routine InitializeSteps::OnShowMainMenu() { co_return; }

// Each call here only creates a routine. The fields of startInitSequence are read when the step
// runs, so they may still be unset at this point.
DefaultInitialize::DefaultInitialize(StartInitSequence* startInitSequence) : InitializeSteps(startInitSequence) {
  Enqueue(OnUserAgree());
  Enqueue(OnCheckAndroidPermission());
  Enqueue(OnShowLogo());
  Enqueue(OnCheckNet());
  Enqueue(OnShowLoading());
  Enqueue(OnLoadScene());
  Enqueue(OnLoadGameData());
  Enqueue(OnLoadPlayerSave());
  Enqueue(OnHideLoading());
  Enqueue(OnShowMainMenu());
}

TaptapInitialize::TaptapInitialize(StartInitSequence* startInitSequence) : InitializeSteps(startInitSequence) {
  Enqueue(OnUserAgree());
  Enqueue(OnCheckAndroidPermission());
  Enqueue(OnShowLogo());
  Enqueue(OnCheckNet());
  Enqueue(OnShowLoading());
  Enqueue(OnCheckLogin());
  Enqueue(OnCheckAnti());
  Enqueue(OnLoadScene());
  Enqueue(OnLoadGameData());
  Enqueue(OnLoadPlayerSave());
  Enqueue(OnHideLoading());
  Enqueue(OnShowMainMenu());
}
