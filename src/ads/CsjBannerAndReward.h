// A placement's pair of ad units: at most one banner and one reward unit, made only for the ids
// that were given. Every operation goes to the banner first, then to the reward unit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdInterfaces.h"
#include "ads/CsjBannerAd.h"
#include "ads/CsjRewardAd.h"

class CsjBannerAndReward final : public IBannerAndRewardAd {
 public:
  CsjBannerAndReward(IGetRewardCallback* getRewardCallback, const std::optional<std::string>& bannerAdId,
                     const std::optional<std::string>& rewardAdId, csj::AdOrientation adOrientation,
                     const std::string& rewardName);

  // The banner unit, or none.
  const std::shared_ptr<::CsjBannerAd>& CsjBannerAd() const { return _bannerAd; }
  // The reward unit, or none.
  const std::shared_ptr<CsjRewardAd>& RewardAd() const { return _rewardAd; }

  void LoadAd() override;
  void DisposeAllAd(bool loadNext) override;
  // Disposes the banner and asks for a new one at once.
  void DisposeBannerAd() override;
  void ShowAd(ShowAdType type) override;

 private:
  std::shared_ptr<::CsjBannerAd> _bannerAd;
  std::shared_ptr<CsjRewardAd> _rewardAd;
};
