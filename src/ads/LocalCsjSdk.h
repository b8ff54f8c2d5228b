// The local stand-in of the ad network's SDK: honours every call of csj::Sdk and answers in a later
// frame on the main thread; it shows no real adverts. What it answers is chosen by LocalCsjSettings
// (in code, from VOYAGE_CSJ_LOCAL, or from text a command-line option hands over).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/CsjSdk.h"

struct LocalCsjSettings {
  bool initSucceeds = true;
  bool rewardLoadFails = false;    // reward-video loads end in OnError
  bool bannerLoadFails = false;    // banner loads end in OnError
  bool bannerRenderFails = false;  // shown banners end in OnAdViewRenderError
  int replyFrames = 1;             // frames until an answer arrives

  // Text form, e.g. "reward=fail,frames=3". Keys: init, reward, banner, render (ok|fail), frames.
  // Returns the problem, or an empty text; `out` keeps the pairs read before it.
  static std::string Parse(std::string_view text, LocalCsjSettings& out);
  // Defaults overridden by VOYAGE_CSJ_LOCAL; a bad text is reported on the debug log and ignored.
  static LocalCsjSettings FromEnvironment();
};

// What the stand-in hands out, open for inspection.
class LocalRewardVideoAd final : public csj::RewardVideoAd {
 public:
  explicit LocalRewardVideoAd(std::string codeId) : codeId(std::move(codeId)) {}
  void SetRewardAdInteractionListener(std::shared_ptr<csj::IRewardAdInteractionListener> l) override { interaction = std::move(l); }
  void SetAgainRewardAdInteractionListener(std::shared_ptr<csj::IRewardAdInteractionListener> l) override { again = std::move(l); }
  void SetDownloadListener(std::shared_ptr<csj::IAppDownloadListener> l) override { download = std::move(l); }
  void Dispose() override { disposed = true; }

  std::string codeId;
  bool disposed = false;
  std::shared_ptr<csj::IRewardAdInteractionListener> interaction, again;
  std::shared_ptr<csj::IAppDownloadListener> download;
};

class LocalExpressAd final : public csj::ExpressAd {
 public:
  LocalExpressAd(std::string codeId, float width, float height) : codeId(std::move(codeId)), width(width), height(height) {}
  void SetSlideIntervalTime(int milliseconds) override { slideInterval = milliseconds; }
  void SetDownloadListener(std::shared_ptr<csj::IAppDownloadListener> l) override { download = std::move(l); }

  std::string codeId;
  float width, height;
  int slideInterval = 0;
  bool shown = false;
  bool destroyed = false;
  std::shared_ptr<csj::IAppDownloadListener> download;
  // Set when shown: the banner reports its show, render, close and dislike through these.
  std::shared_ptr<csj::IExpressAdInteractionListener> interaction;
  std::shared_ptr<csj::IDislikeInteractionCallback> dislike;
};

class LocalCsjSdk final : public csj::Sdk, public csj::NativeAdManager {
 public:
  explicit LocalCsjSdk(LocalCsjSettings settings = {});

  void Init(std::function<void(bool, const std::string&)> callback, const csj::InitOptions& options) override;
  std::shared_ptr<csj::AdNative> CreateAdNative() override;
  void RequestPermissionIfNecessary() override;
  csj::NativeAdManager& AdManager() override { return *this; }
  void ShowExpressBannerAd(const AndroidActivity& activity, const std::shared_ptr<csj::ExpressAd>& ad,
                           std::shared_ptr<csj::IExpressAdInteractionListener> interaction,
                           std::shared_ptr<csj::IDislikeInteractionCallback> dislike) override;
  void DestroyExpressAd(const std::shared_ptr<csj::ExpressAd>& ad) override;

  struct State {
    LocalCsjSettings settings;
    bool initCalled = false;
    csj::InitOptions initOptions;
    int loadersCreated = 0;
    int permissionRequests = 0;
    std::vector<csj::AdSlot> rewardRequests;
    std::vector<csj::AdSlot> bannerRequests;
  };
  const State& state() const { return *_state; }

 private:
  std::shared_ptr<State> _state;  // shared with the loaders and the answers in flight
};
