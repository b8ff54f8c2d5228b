/*
 * Runs the sign-in page: Register wires the widgets, the tick box decides whether the sign-in
 * button can be pressed, and a press goes to the channel held by SDKManager. OnLogin, OnLoginFail
 * and OnLogout then hide or show the page. Showing and hiding take time, so they run as routines
 * and the calls return at once.
 */
#include "channel/TaptapLogin.h"

#include "channel/SDKManager.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/YinsiShow.h"
#include "storage/ApplicationConst.h"
#include "ui/UIManager.h"

void TaptapLogin::Register() {
  UIManager::I()->Register<TaptapLogin>(this);
  // Each widget is tested first, so a page laid out without one still registers.
  if (_tapLoginButton) _tapLoginButton->onClick.Add([this] { Login(); });
  if (_agreeProtocolButton) _agreeProtocolButton->onClick.Add([this] { AgreeUserProtocol(); });
  if (_versionText) _versionText->text = ApplicationConst::AppVersion();
  if (_fuwuPrivacy) _fuwuPrivacy->onClick.Add([this] { OpenPrivacyWeb(); });
  if (_privatePrivacy) _privatePrivacy->onClick.Add([this] { OpenUserPrivacy(); });
}

void TaptapLogin::ShowLoginPage() { StartRoutine(ShowLoginPageFlow()); }

engine::Routine TaptapLogin::ShowLoginPageFlow() {
  // The tick is cleared before the page appears, so each ShowLoginPage asks for agreement again
  // and starts with the sign-in button disabled.
  _isAgree = false;
  SwitchAgreeIcon(false);
  co_await OnShow();
  // The privacy and terms pages opened from here come back here, not to the agreement page.
  GameState::GameSetting = true;
}

void TaptapLogin::Close() {
  GameState::GameSetting = false;
  UIBase::Close();
}

void TaptapLogin::OnLogin() { StartRoutine(HideFlow()); }
void TaptapLogin::OnLoginFail() { StartRoutine(ShowIfHidden()); }
void TaptapLogin::OnLogout() { StartRoutine(ShowFlow()); }

engine::Routine TaptapLogin::HideFlow() { co_await OnHide(); }
engine::Routine TaptapLogin::ShowFlow() { co_await OnShow(); }
// A failure while the page is already up leaves it alone instead of showing it a second time.
engine::Routine TaptapLogin::ShowIfHidden() {
  if (!IsShowing()) co_await OnShow();
}

// Changes only the widgets, so callers must keep _isAgree in step. The disabled button is what
// enforces agreement; Login does not test _isAgree.
void TaptapLogin::SwitchAgreeIcon(bool isAgree) {
  if (_agreeToggleImage) _agreeToggleImage->sprite = isAgree ? _selectSprite : _unSelectSprite;
  if (_tapLoginButton) _tapLoginButton->interactable = isAgree;
}

void TaptapLogin::AgreeUserProtocol() {
  _isAgree = !_isAgree;
  SwitchAgreeIcon(_isAgree);
}

void TaptapLogin::Login() {
  const auto& channel = SDKManager::I()->Channel();
  if (!channel) {
    engine::DebugLog::Error("sign-in pressed before the store SDK was started");
    return;
  }
  channel->OnLogin();
}

void TaptapLogin::OpenPrivacyWeb() {
  YinsiShow* page = nullptr;
  // If the lookup finds no such page, the press does nothing.
  if (UIManager::I()->TryGetUI(page)) static_cast<void>(page->ShowYinsi());
}

void TaptapLogin::OpenUserPrivacy() {
  FuwuShow* page = nullptr;
  if (UIManager::I()->TryGetUI(page)) static_cast<void>(page->ShowFuwu());
}
