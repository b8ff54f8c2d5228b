/*
 * Implements the start-up steps as routines, each of which ends when its condition holds and so
 * lets the next one begin. Most start something outside themselves, such as a page, a host request
 * or an SDK call, and then poll a flag that the answer sets. Flags are therefore reset before the
 * request goes out; resetting them afterwards could erase an answer that came at once.
 */
#include "startup/steps/StartupSteps.h"

#include "channel/Android.h"
#include "channel/SDKManager.h"
#include "channel/TaptapAntiPrompt.h"
#include "channel/TaptapLogin.h"
#include "engine/platform/prefs.h"
#include "startup/InitLoadPage.h"
#include "startup/NetPrompt.h"
#include "startup/NetworkTool.h"
#include "startup/SceneLoad.h"
#include "startup/StartInitSequence.h"
#include "startup/pages/InfoAgree.h"
#include "ui/tools/GameState.h"
#include "ui/tools/Log.h"

engine::Routine StepPromptUserAgree::PromptUser() {
  // A stored non-zero value means the terms were accepted on an earlier launch, so the page is
  // skipped after one frame.
  if (engine::Prefs::GetInt(_agreeLocalKey, 0) != 0) {
    co_await engine::Wait::NextFrame();
    co_return;
  }
  co_await _agree->OnShow();
  // The privacy and terms pages hide and show the agreement page again meanwhile; declining quits.
  co_await engine::Wait::Until{[agree = _agree] { return agree->IsAgree(); }};
  // Written after acceptance only, so a player who quits here is asked again at the next launch.
  engine::Prefs::SetInt(_agreeLocalKey, 1);
}

engine::Routine StepCheckAndroidPermission::StartCheck() {
  StartInitSequence* driver = _startInit;
  driver->CheckReadPermission = false;
  driver->CheckLocalPermission = false;
  Android::I()->GetActivity().Call(kWriteRequest);
  co_await engine::Wait::Until{[driver] { return driver->CheckReadPermission; }};
  // Sent once the first answer is in, so the two requests are not open together.
  Android::I()->GetActivity().Call(kLocalRequest);
  co_await engine::Wait::Until{[driver] { return driver->CheckLocalPermission; }};
}

engine::Routine StepCheckNet::StartCheckNet() {
  co_await _initLoadPage->OnShow();
  if (NetworkTool::CheckNetState() == NetState::None) {
    GameState::IsConnectNet = false;
    co_await _netPrompt->OnShow();
  } else {
    GameState::IsConnectNet = true;
  }
  // Passes at once when online; offline it holds until the prompt's retry sets the flag.
  co_await engine::Wait::Until{[] { return GameState::IsConnectNet; }};
}

StepCheckTaptapLogin::StepCheckTaptapLogin(TaptapLogin* taptapLogin) : _taptapLogin(taptapLogin) {
  SDKManager::I()->RegisterLoginCallBack(this);
}

namespace {
bool SignedIn() {
  const auto& channel = SDKManager::I()->Channel();
  return channel && channel->IsLogin();
}
}  // namespace

engine::Routine StepCheckTaptapLogin::CheckTaptapIsLogin() {
  SDKManager* sdk = SDKManager::I();
  sdk->InitingSdkSuccess = false;
  sdk->InitSdk();
  co_await engine::Wait::Until{[] { return SDKManager::I()->InitingSdkSuccess; }};
  if (SignedIn())
    SDKManager::I()->CheckFangChenMi();
  else
    _taptapLogin->ShowLoginPage();
  // Polls the channel itself, so it does not matter which way the sign-in came about.
  co_await engine::Wait::Until{SignedIn};
  if (_taptapLogin->IsShowing()) co_await _taptapLogin->OnHide();
}

StepCheckTaptapAnti::StepCheckTaptapAnti(TaptapAntiPrompt* taptapAnti) : _taptapAnti(taptapAnti) {
  SDKManager::I()->RegisterFcmCallBack(this);
}

engine::Routine StepCheckTaptapAnti::StartCheckAnti() {
  _antiIsPass = false;
  SDKManager::I()->CheckFangChenMi();
  // A refusal leaves the flag false, so the step keeps waiting until a later pass arrives.
  co_await engine::Wait::Until{[] { return _antiIsPass; }};
}

namespace {
// Started and not waited for; holds only the prompt, so the step may be gone before it ends.
engine::Task<> PassFlow(TaptapAntiPrompt* prompt, bool& passed) {
  engine::Ref<TaptapAntiPrompt> page(prompt);
  if (page && page->IsShowing()) co_await page->OnHide();
  // Comes after the hide, so the start-up resumes with the prompt already gone.
  passed = true;
  Log::Info("anti is pass");
}
engine::Task<> NotPassFlow(TaptapAntiPrompt* prompt) {
  Log::Info("taptap anit not pass re show");
  engine::Ref<TaptapAntiPrompt> page(prompt);
  if (page) co_await page->OnShow();
}
}  // namespace

void StepCheckTaptapAnti::OnFangChenMiPass() { (void)PassFlow(_taptapAnti, _antiIsPass); }
void StepCheckTaptapAnti::OnFangChenMiNotPass() { (void)NotPassFlow(_taptapAnti); }

LoadScene::LoadScene() : _sceneLoad(SceneLoad::I()) {}

engine::Routine LoadScene::StartLoadScene() { co_await _sceneLoad->LoadGameScene(); }
