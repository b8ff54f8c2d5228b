// The listeners the ad manager hands to the ad network with each request. Each holds the unit it
// reports to (weakly: a unit that is gone by the time the network answers is simply not told),
// writes the network's callbacks to the engine's debug log and routes the ones that matter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdInterfaces.h"
#include "ads/CsjSdk.h"

class RewardVideoAdListener final : public csj::IRewardVideoAdListener {
 public:
  explicit RewardVideoAdListener(std::weak_ptr<ICsjReward> reward) : _icsjReward(std::move(reward)) {}
  void OnError(int code, const std::string& message) override;
  // Sets the unit's listeners on the video, then hands the video to the unit.
  void OnRewardVideoAdLoad(const std::shared_ptr<csj::RewardVideoAd>& ad) override;
  void OnRewardVideoCached() override {}
  void OnRewardVideoCached(const std::shared_ptr<csj::RewardVideoAd>& ad) override;
  void OnExpressRewardVideoAdLoad(const std::shared_ptr<csj::RewardVideoAd>&) override {}

 private:
  std::weak_ptr<ICsjReward> _icsjReward;
};

// Callbacks of a playing reward video; `again` is the play-again listener, which logs the same texts
// with "again " in front and does nothing on close.
class RewardAdInteractionListener : public csj::IRewardAdInteractionListener {
 public:
  explicit RewardAdInteractionListener(std::weak_ptr<ICsjReward> reward) : _icsjReward(std::move(reward)) {}
  void OnAdShow() override;
  void OnAdVideoBarClick() override;
  void OnAdClose() override;
  void OnVideoComplete() override;
  void OnVideoSkip() override;
  void OnVideoError() override;
  // The unit's OnGetReward, whatever the flag says.
  void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override;

 protected:
  RewardAdInteractionListener(std::weak_ptr<ICsjReward> reward, std::string prefix)
      : _icsjReward(std::move(reward)), _prefix(std::move(prefix)) {}
  std::weak_ptr<ICsjReward> _icsjReward;
  std::string _prefix;
};

class RewardAgainAdInteractionListener final : public RewardAdInteractionListener {
 public:
  explicit RewardAgainAdInteractionListener(std::weak_ptr<ICsjReward> reward)
      : RewardAdInteractionListener(std::move(reward), "again ") {}
  void OnAdClose() override {}
};

class AppDownloadListener final : public csj::IAppDownloadListener {
 public:
  explicit AppDownloadListener(std::weak_ptr<ICSJAppDownCallback> callback) : _callback(std::move(callback)) {}
  void OnIdle() override {}
  void OnDownloadActive(long, long, const std::string&, const std::string&) override;
  void OnDownloadPaused(long, long, const std::string&, const std::string&) override;
  void OnDownloadFailed(long, long, const std::string&, const std::string&) override;
  void OnDownloadFinished(long, const std::string&, const std::string&) override;
  void OnInstalled(const std::string&, const std::string&) override;

 private:
  std::weak_ptr<ICSJAppDownCallback> _callback;  // kept; the network's download news never reach it
};

// The placement kind the manager passes to the banner listeners.
inline constexpr int kBannerAdType = 1;

class BannerExpressAdListener final : public csj::IExpressAdListener {
 public:
  BannerExpressAdListener(std::weak_ptr<ICsjBanner> banner, int type) : type(type), _banner(std::move(banner)) {}
  void OnError(int code, const std::string& message) override;
  // The first banner of the list becomes the unit's (for the banner kind).
  void OnExpressAdLoad(const std::vector<std::shared_ptr<csj::ExpressAd>>& ads) override;

  int type;

 private:
  std::weak_ptr<ICsjBanner> _banner;
};

class BannerAdInteractionListener final : public csj::IExpressAdInteractionListener {
 public:
  BannerAdInteractionListener(std::weak_ptr<ICsjBanner> banner, int type) : type(type), _csjBanner(std::move(banner)) {}
  // Rendered while its page is closed: destroyed at once. Otherwise the banner counts as showing.
  void OnAdViewRenderSucc(const std::shared_ptr<csj::ExpressAd>& ad, float width, float height) override;
  void OnAdViewRenderError(const std::shared_ptr<csj::ExpressAd>& ad, int code, const std::string& message) override;
  void OnAdShow(const std::shared_ptr<csj::ExpressAd>& ad) override;
  void OnAdClicked(const std::shared_ptr<csj::ExpressAd>& ad) override;
  void OnAdClose(const std::shared_ptr<csj::ExpressAd>& ad) override;
  void onAdRemoved(const std::shared_ptr<csj::ExpressAd>& ad) override;

  int type;

 private:
  std::weak_ptr<ICsjBanner> _csjBanner;
};

class ExpressAdDislikeCallback final : public csj::IDislikeInteractionCallback {
 public:
  ExpressAdDislikeCallback(std::weak_ptr<ICsjBanner> banner, int type) : type(type), _banner(std::move(banner)) {}
  void OnCancel() override;
  void OnShow() override;
  // The player turned the banner down: it is destroyed (IsAdShowing is left as it was).
  void OnSelected(int index, const std::string& option, bool enforce) override;

  int type;

 private:
  std::weak_ptr<ICsjBanner> _banner;
};
