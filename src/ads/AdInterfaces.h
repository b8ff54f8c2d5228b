// The contracts between the game's screens, the ad units and the ad manager: what kind of advert
// to show, the reward callback every rewarded screen implements, and the unit interfaces.
#pragma once

#include <memory>
#include <string>

namespace csj {
class ExpressAd;
class RewardVideoAd;
}  // namespace csj

enum class ShowAdType : int { Banner = 1, Reward = 2, Insert = 3, All = 4 };

// Implemented by the screens that offer a reward: OnGetReward says the reward was earned,
// OnRewardAdClose that the advert is over (grant the reward there if it was earned).
class IGetRewardCallback {
 public:
  virtual ~IGetRewardCallback() = default;
  virtual void OnGetReward() = 0;
  virtual void OnRewardAdClose() = 0;
};

class IAdPage {
 public:
  virtual ~IAdPage() = default;
  virtual bool IsAdShowing() const = 0;
  virtual void SetIsAdShowing(bool showing) = 0;
  virtual void ShowAd(ShowAdType type) = 0;
  virtual void LoadAd() = 0;
  virtual void OnDisposeAd(bool loadNext) = 0;
  virtual void OnHide() = 0;
};

// Empty markers of the two kinds of unit.
class IBanner {
 public:
  virtual ~IBanner() = default;
};
class IReward {
 public:
  virtual ~IReward() = default;
};

class ICsjReward : public IAdPage {
 public:
  // The loaded reward video, or none.
  virtual const std::shared_ptr<csj::RewardVideoAd>& RewardAdInstance() const = 0;
  virtual void SetRewardAdInstance(std::shared_ptr<csj::RewardVideoAd> ad) = 0;
  virtual const std::string& RewardAdId() const = 0;
  virtual void OnGetReward() = 0;
  virtual void OnRewardAdClose() = 0;
};

class ICsjBanner : public IBanner, public IAdPage {
 public:
  // Whether the page that owns the banner is open; a banner rendered while it is not is destroyed.
  virtual bool IsPageShowing() const = 0;
  virtual void SetIsPageShowing(bool showing) = 0;
  // The loaded banner, or none.
  virtual const std::shared_ptr<csj::ExpressAd>& BannerAdInstance() const = 0;
  virtual void SetBannerAdInstance(std::shared_ptr<csj::ExpressAd> ad) = 0;
  virtual const std::string& BannerAdId() const = 0;
};

class ICSJAppDownCallback {
 public:
  virtual ~ICSJAppDownCallback() = default;
  virtual void OnAppDownSuccess() = 0;
};

class IBannerAndRewardAd {
 public:
  virtual ~IBannerAndRewardAd() = default;
  virtual void LoadAd() = 0;
  virtual void DisposeAllAd(bool loadNext) = 0;
  virtual void DisposeBannerAd() = 0;
  virtual void ShowAd(ShowAdType type) = 0;
};
