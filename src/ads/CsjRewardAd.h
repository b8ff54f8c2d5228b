// One rewarded-video placement. Loading asks the ad network for a video; showing reports the
// reward to the screen at once (OnGetReward, then OnRewardAdClose) whether or not a video loaded.
// Made with std::make_shared: the manager's listeners hold it weakly.
#pragma once

#include <memory>
#include <string>

#include "ads/AdInterfaces.h"
#include "ads/CsjSdk.h"

class CsjRewardAd final : public ICsjReward, public ICSJAppDownCallback, public std::enable_shared_from_this<CsjRewardAd> {
 public:
  CsjRewardAd(IGetRewardCallback* getRewardCallback, std::string getRewardName, csj::AdOrientation adOrientation,
              std::string rewardAdId);

  bool IsAdShowing() const override { return _isAdShowing; }
  void SetIsAdShowing(bool showing) override { _isAdShowing = showing; }
  const std::shared_ptr<csj::RewardVideoAd>& RewardAdInstance() const override { return _rewardAdInstance; }
  void SetRewardAdInstance(std::shared_ptr<csj::RewardVideoAd> ad) override { _rewardAdInstance = std::move(ad); }
  const std::string& RewardAdId() const override { return _rewardAdId; }

  // Reward or All: OnGetReward then OnRewardAdClose on the screen. Other types: nothing.
  void ShowAd(ShowAdType type) override;
  void LoadAd() override;
  void OnDisposeAd(bool loadNext) override;
  void OnGetReward() override;
  void OnRewardAdClose() override;
  void OnHide() override {}
  void OnAppDownSuccess() override;

 private:
  IGetRewardCallback* _getRewardCallback;
  std::string _getRewardName;
  csj::AdOrientation _adOrientation;
  bool _isAdShowing = false;
  std::shared_ptr<csj::RewardVideoAd> _rewardAdInstance;
  std::string _rewardAdId;
};
