// The TapTap store channel: sets the store SDK up, looks up the stored sign-in, runs the sign-in
// dialog and the anti-addiction check, and reports the results to the SDK facade.
#pragma once

#include <memory>
#include <optional>

#include "channel/SDKChannel.h"
#include "channel/TapSdk.h"
#include "engine/routine/task.h"

class TapTapSdk final : public SDKChannel, public std::enable_shared_from_this<TapTapSdk> {
 public:
  std::optional<tapsdk::Profile> UserProfile;  // the signed-in player's profile
  bool FcmIsPass = false;                      // the anti-addiction check has passed
  bool useTimeLimit = true;
  bool usePaymentLimit = true;
  bool showSwitchAccount = false;

  // Bootstrap, login module, anti-addiction kit. A refusal is logged and skips the rest.
  void OnInit() override;
  // Starts a check for the signed-in player; the result reaches the facade later.
  void OnFangChenMiCheck() override;
  void OnApplicationQuit() override {}
  // Runs the store's sign-in dialog; returns at once.
  void OnLogin() override;
  void OnLoginFail() override {}
  void OnLogout() override;
  // Completes once the stored sign-in has been looked up (IsLogin tells the outcome); never fails.
  engine::Task<> OnGetLoginState();

 private:
  engine::Task<> LoginFlow();
  void OnAntiAddictionResult(int code);

  std::optional<tapsdk::AccessToken> _accessToken;  // kept, never read
};
