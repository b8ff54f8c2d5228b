/*
 * Loads and disposes through CSJSdkManager, while showing goes straight to the screen's callback
 * without touching the loaded video.
 */
#include "ads/CsjRewardAd.h"

#include "ads/CSJSdkManager.h"
#include "engine/platform/debug_log.h"

// The callback is held as a raw pointer and not deleted here, so it must stay valid for as long as
// the unit may report to it.
CsjRewardAd::CsjRewardAd(IGetRewardCallback* getRewardCallback, std::string getRewardName,
                         csj::AdOrientation adOrientation, std::string rewardAdId)
    : _getRewardCallback(getRewardCallback),
      _getRewardName(std::move(getRewardName)),
      _adOrientation(adOrientation),
      _rewardAdId(std::move(rewardAdId)) {}

void CsjRewardAd::ShowAd(ShowAdType type) {
  if (type != ShowAdType::Reward && type != ShowAdType::All) return;
  OnGetReward();
  OnRewardAdClose();
}

void CsjRewardAd::LoadAd() { CSJSdkManager::I()->LoadRewardAd(shared_from_this(), _adOrientation, _getRewardName); }

void CsjRewardAd::OnDisposeAd(bool loadNext) {
  CSJSdkManager::I()->DisposeRewardAd(*this);
  if (loadNext) LoadAd();
}

void CsjRewardAd::OnGetReward() {
  // A null callback is allowed; the report is then dropped.
  if (_getRewardCallback) _getRewardCallback->OnGetReward();
}

void CsjRewardAd::OnRewardAdClose() {
  if (_getRewardCallback) _getRewardCallback->OnRewardAdClose();
}

void CsjRewardAd::OnAppDownSuccess() { engine::DebugLog::Info("reward ad app down success"); }
