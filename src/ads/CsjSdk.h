// The ad network's SDK (CSJ / Pangle) as the game uses it: init, loader, permissions, ad-slot
// requests, reward-video and banner loads with listeners, banner show/destroy. csj::Current() is the
// local stand-in unless another is installed; callbacks arrive on the main thread in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AndroidActivity;

namespace csj {

enum class AdOrientation : int { Vertical = 1, Horizontal = 2 };

struct CustomConfiguration {
  bool canUseWifiState = true;
};

struct InitOptions {
  std::string appId;
  std::string appName;
  CustomConfiguration custom;
};

// One ad request.
struct AdSlot {
  std::string codeId;
  float expressViewWidth = 0;  // accepted size of an express view, pixels
  float expressViewHeight = 0;
  int imageWidth = 0;          // accepted image size, pixels
  int imageHeight = 0;
  bool supportDeepLink = false;
  int adCount = 1;
  AdOrientation orientation = AdOrientation::Vertical;
  std::string rewardName;
  int rewardAmount = 0;
  std::string userId;
  std::string mediaExtra;
  int downloadType = 0;
};

class ExpressAd;
class RewardVideoAd;

class IAppDownloadListener {
 public:
  virtual ~IAppDownloadListener() = default;
  virtual void OnIdle() = 0;
  virtual void OnDownloadActive(long totalBytes, long currBytes, const std::string& fileName, const std::string& appName) = 0;
  virtual void OnDownloadPaused(long totalBytes, long currBytes, const std::string& fileName, const std::string& appName) = 0;
  virtual void OnDownloadFailed(long totalBytes, long currBytes, const std::string& fileName, const std::string& appName) = 0;
  virtual void OnDownloadFinished(long totalBytes, const std::string& fileName, const std::string& appName) = 0;
  virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

class IRewardAdInteractionListener {
 public:
  virtual ~IRewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
};

class IRewardVideoAdListener {
 public:
  virtual ~IRewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) = 0;
  virtual void OnRewardVideoCached() = 0;
  virtual void OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& ad) = 0;
  virtual void OnExpressRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) = 0;
};

class IExpressAdListener {
 public:
  virtual ~IExpressAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnExpressAdLoad(const std::vector<std::shared_ptr<ExpressAd>>& ads) = 0;
};

class IExpressAdInteractionListener {
 public:
  virtual ~IExpressAdInteractionListener() = default;
  virtual void OnAdViewRenderSucc(const std::shared_ptr<ExpressAd>& ad, float width, float height) = 0;
  virtual void OnAdViewRenderError(const std::shared_ptr<ExpressAd>& ad, int code, const std::string& message) = 0;
  virtual void OnAdShow(const std::shared_ptr<ExpressAd>& ad) = 0;
  virtual void OnAdClicked(const std::shared_ptr<ExpressAd>& ad) = 0;
  virtual void OnAdClose(const std::shared_ptr<ExpressAd>& ad) = 0;
  virtual void onAdRemoved(const std::shared_ptr<ExpressAd>& ad) = 0;
};

class IDislikeInteractionCallback {
 public:
  virtual ~IDislikeInteractionCallback() = default;
  virtual void OnCancel() = 0;
  virtual void OnShow() = 0;
  virtual void OnSelected(int index, const std::string& option, bool enforce) = 0;
};

// A loaded reward video. It keeps the listeners set on it.
class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  virtual void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) = 0;
  virtual void SetAgainRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) = 0;
  virtual void SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener) = 0;
  virtual void Dispose() = 0;
};

// A loaded express banner.
class ExpressAd {
 public:
  virtual ~ExpressAd() = default;
  virtual void SetSlideIntervalTime(int milliseconds) = 0;
  virtual void SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener) = 0;
};

// The ad loader.
class AdNative {
 public:
  virtual ~AdNative() = default;
  virtual void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<IExpressAdListener> listener) = 0;
  virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener) = 0;
};

class NativeAdManager {
 public:
  virtual ~NativeAdManager() = default;
  virtual void ShowExpressBannerAd(const AndroidActivity& activity, const std::shared_ptr<ExpressAd>& ad,
                                   std::shared_ptr<IExpressAdInteractionListener> interaction,
                                   std::shared_ptr<IDislikeInteractionCallback> dislike) = 0;
  virtual void DestroyExpressAd(const std::shared_ptr<ExpressAd>& ad) = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual void Init(std::function<void(bool success, const std::string& message)> callback,
                    const InitOptions& options) = 0;
  virtual std::shared_ptr<AdNative> CreateAdNative() = 0;
  virtual void RequestPermissionIfNecessary() = 0;
  virtual NativeAdManager& AdManager() = 0;
};

// The SDK in use. Made on first use as the local stand-in configured from VOYAGE_CSJ_LOCAL.
Sdk& Current();
// Replaces the SDK (tests, the command line); nullptr returns to the default on next use.
void Install(std::unique_ptr<Sdk> sdk);

}  // namespace csj
