// SDKManager: the one facade through which the game reaches its store channel. It starts the store
// SDK and looks up the stored sign-in, runs the anti-addiction check, passes sign-in and
// anti-addiction results to the registered receivers (the start-up steps), and turns the game's ad
// placement keys into the ad network's unit ids for the build's channel.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "channel/AdIdConfig.h"
#include "channel/SDKChannel.h"
#include "channel/TapTapSdk.h"
#include "engine/routine/routine.h"
#include "ui/singletons/MonoSingle.h"

class SDKManager : public MonoSingle<SDKManager> {
 public:
  // Scene configuration: the ad-id table (DefaultAdidConfig() in the shipped scene).
  std::optional<AppAdidConfig> _adidConfig;
  // True once InitSdk has set the SDK up and looked up the stored sign-in.
  bool InitingSdkSuccess = false;

  // The channel made by the last InitSdk; none before.
  const std::shared_ptr<TapTapSdk>& Channel() const { return _channel; }

  // Starts the set-up and returns at once; InitingSdkSuccess reports its end.
  void InitSdk();
  // One receiver of each kind; registering replaces the previous one.
  void RegisterFcmCallBack(IFangChenMiCallBack* callBack) { _fangChenMiCallBack = callBack; }
  void RegisterLoginCallBack(ILoginStateCallBack* loginStateCallBack) { _loginStateCallBack = loginStateCallBack; }

  // Starts an anti-addiction check for the signed-in player.
  void CheckFangChenMi();
  // Results, called by the channel.
  void PassFangChenMi();
  void NotPassFangChenMi();
  void LoginSuccess();
  void HadLogged();

  // Unit ids of the ad placements; none (and the log error "not adid") when the table lacks one.
  std::optional<std::string> VW_And_Banner_PiaoLiuPingBanner() const { return GetSdkAdId("SDK_AD_ID_001"); }
  std::optional<std::string> VW_And_Banner_ResetBanner() const { return GetSdkAdId("SDK_AD_ID_002"); }
  std::optional<std::string> ThreeReward() const { return GetSdkAdId("SDK_AD_ID_003"); }
  std::optional<std::string> RefreshTalent() const { return GetSdkAdId("SDK_AD_ID_004"); }
  std::optional<std::string> PiaoLiuPingReward() const { return GetSdkAdId("SDK_AD_ID_005"); }
  std::optional<std::string> ResetPoint() const { return GetSdkAdId("SDK_AD_ID_006"); }
  std::optional<std::string> GetPoint() const { return GetSdkAdId("SDK_AD_ID_007"); }
  std::optional<std::string> GameEndInsert() const { return GetSdkAdId("SDK_AD_ID_008"); }
  std::optional<std::string> ActivePoint() const { return GetSdkAdId("SDK_AD_ID_009"); }
  std::optional<std::string> GameSetBanner() const { return GetSdkAdId("SDK_AD_ID_010"); }

 private:
  friend class IFangChenMiCallBack;
  friend class ILoginStateCallBack;

  std::optional<std::string> GetSdkAdId(const std::string& adid) const;
  engine::Routine InitSdkRoutine();

  std::shared_ptr<TapTapSdk> _channel;
  IFangChenMiCallBack* _fangChenMiCallBack = nullptr;
  ILoginStateCallBack* _loginStateCallBack = nullptr;
};
