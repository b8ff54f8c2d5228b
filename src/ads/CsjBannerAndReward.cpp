/*
 * Passes load, show and dispose calls on to whichever units the constructor made, skipping an
 * absent one.
 */
#include "ads/CsjBannerAndReward.h"

CsjBannerAndReward::CsjBannerAndReward(IGetRewardCallback* getRewardCallback,
                                       const std::optional<std::string>& bannerAdId,
                                       const std::optional<std::string>& rewardAdId, csj::AdOrientation adOrientation,
                                       const std::string& rewardName) {
  // Only presence is tested, so an empty id still makes a unit. The leading :: is needed because
  // the accessor CsjBannerAd hides the class name here.
  if (bannerAdId) _bannerAd = std::make_shared<::CsjBannerAd>(*bannerAdId);
  if (rewardAdId) _rewardAd = std::make_shared<CsjRewardAd>(getRewardCallback, rewardName, adOrientation, *rewardAdId);
}

void CsjBannerAndReward::LoadAd() {
  if (_bannerAd) _bannerAd->LoadAd();
  if (_rewardAd) _rewardAd->LoadAd();
}

void CsjBannerAndReward::DisposeAllAd(bool loadNext) {
  if (_bannerAd) _bannerAd->OnDisposeAd(loadNext);
  if (_rewardAd) _rewardAd->OnDisposeAd(loadNext);
}

void CsjBannerAndReward::DisposeBannerAd() {
  if (_bannerAd) _bannerAd->OnDisposeAd(true);
}

void CsjBannerAndReward::ShowAd(ShowAdType type) {
  // Each unit filters the type itself: Banner acts on the first only, Reward on the second only,
  // All on both.
  if (_bannerAd) _bannerAd->ShowAd(type);
  if (_rewardAd) _rewardAd->ShowAd(type);
}
