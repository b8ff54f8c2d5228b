/*
 * Drives the store SDK for one channel and keeps the player's profile, which links its steps: the
 * stored lookup or the sign-in dialog fills UserProfile, and the anti-addiction check needs its
 * openid. OnInit must come first, as it hands over the handler through which check results return.
 * Outcomes then go to SDKManager.
 */
#include "channel/TapTapSdk.h"

#include "channel/SDKManager.h"
#include "engine/platform/debug_log.h"
#include "storage/ApplicationConst.h"
#include "ui/tips/TipQueue.h"

using engine::DebugLog;

void TapTapSdk::OnInit() {
  try {
    tapsdk::Config config;
    config.clientId = ApplicationConst::ClientId;
    config.clientToken = ApplicationConst::ClientToken;
    config.serverUrl = ApplicationConst::DomainName;
    config.region = tapsdk::Region::China;
    tapsdk::Sdk().InitBootstrap(config);
    tapsdk::Sdk().InitLogin(ApplicationConst::ClientId);
    tapsdk::AntiAddictionConfig anti;
    anti.gameIdentifier = ApplicationConst::ClientId;
    anti.useTimeLimit = useTimeLimit;
    anti.usePaymentLimit = usePaymentLimit;
    anti.showSwitchAccount = showSwitchAccount;
    // The handlers stay with the SDK, so they hold the channel weakly: a replaced channel can be
    // destroyed, and results arriving afterwards are ignored.
    std::weak_ptr<TapTapSdk> self = weak_from_this();
    tapsdk::Sdk().InitAntiAddiction(
        anti,
        [self](const tapsdk::AntiAddictionResult& result) {
          if (auto channel = self.lock()) channel->OnAntiAddictionResult(result.code);
        },
        [self](const std::string&) {
          if (auto channel = self.lock()) channel->OnLoginFail();
        });
  } catch (const std::exception& e) {
    DebugLog::Error(std::string("store SDK set-up failed: ") + e.what());
  }
}

// The receiver is called before the two flags are set, so during the first OnFangChenMiPass they
// still read false.
void TapTapSdk::OnAntiAddictionResult(int code) {
  if (code == tapsdk::kAntiAddictionPass) {
    tapsdk::Sdk().EnterGame();
    SDKManager::I()->PassFangChenMi();
    FcmIsPass = true;
    SetIsFcmPass(true);
  } else {
    SDKManager::I()->NotPassFangChenMi();
  }
}

engine::Task<> TapTapSdk::OnGetLoginState() {
  auto self = shared_from_this();  // the facade may replace this channel while the lookup runs
  // Both calls must succeed: a stored token whose profile cannot be fetched counts as not signed
  // in. Catching the failure here lets the facade's set-up routine run on to its end.
  try {
    _accessToken = co_await tapsdk::Sdk().GetCurrentAccessToken();
    UserProfile = co_await tapsdk::Sdk().FetchProfile();
    SetIsLogin(true);
    co_return;
  } catch (const std::exception&) {
  }
  DebugLog::Info("taptap is not login, need relogin");
  SetIsLogin(false);
}

void TapTapSdk::OnLogin() { static_cast<void>(LoginFlow()); }

engine::Task<> TapTapSdk::LoginFlow() {
  // OnLogin drops the task, so the flow itself keeps the channel alive until the dialog is
  // answered.
  auto self = shared_from_this();
  try {
    _accessToken = co_await tapsdk::Sdk().Login();
    UserProfile = co_await tapsdk::Sdk().FetchProfile();
  } catch (const tapsdk::Error& e) {
    if (e.code == tapsdk::kLoginCancelled) DebugLog::Info("cancel login");
    co_return;
  } catch (const std::exception&) {
    co_return;  // other failures are silent: the login page stays for another try
  }
  DebugLog::Info("profile : " + UserProfile->openid);
  TipQueue::ShowTipAction("TapTap 登录成功");
  // Set before the facade is told, so a receiver that asks IsLogin already gets true.
  SetIsLogin(true);
  SDKManager::I()->LoginSuccess();
}

void TapTapSdk::OnFangChenMiCheck() {
  if (!UserProfile) {
    // The check needs a signed-in player; without one it cannot pass.
    DebugLog::Error("anti-addiction check needs a signed-in player");
    SDKManager::I()->NotPassFangChenMi();
    return;
  }
  // Only starts the check; the answer comes later through the handler given in OnInit.
  tapsdk::Sdk().StartupAntiAddiction(true, UserProfile->openid);
}

void TapTapSdk::OnLogout() { tapsdk::Sdk().Logout(); }
