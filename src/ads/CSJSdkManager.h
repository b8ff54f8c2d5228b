// CSJSdkManager: the scene singleton that initialises the ad network's SDK and makes every request
// to it: reward-video and banner loads (each with its listener), banner show and destroy, and the
// release of reward videos. The screen it sizes adverts by is the game's 1080 × 1920 canvas.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdInterfaces.h"
#include "ads/CsjSdk.h"
#include "channel/Android.h"
#include "engine/core/math.h"
#include "ui/singletons/MonoSingle.h"

class CSJSdkManager : public MonoSingle<CSJSdkManager> {
 public:
  bool showDownloadConfirmDialog = false;  // sent as the download type

  // The ad loader, made on first use; every read also lets the SDK ask for its permissions.
  const std::shared_ptr<csj::AdNative>& AdNative();
  engine::Vec2 BannerAdSize() const { return _bannerAdSize; }

  void LoadBannerAd(const std::shared_ptr<ICsjBanner>& banner);
  void ShowExpressBannerAd(const std::shared_ptr<ICsjBanner>& banner);
  void DisposeBannerAd(ICsjBanner& banner);
  void LoadRewardAd(const std::shared_ptr<ICsjReward>& reward, csj::AdOrientation adOrientation,
                    const std::string& rewardName);
  void DisposeRewardAd(ICsjReward& reward);

  // The SDK's initialisation callback.
  static void callbackmethod(bool success, const std::string& message);
  // Accepted banner size for a screen `screenWidth` pixels wide: the full width, a tenth as high.
  static engine::Vec2 BannerSizeFor(float screenWidth);

  static constexpr const char* kAppName = "Seaveil";

 protected:
  // Initialises the SDK and sizes banners to the screen.
  void Start() override;

 private:
  const AndroidActivity& Activity();

  std::shared_ptr<csj::AdNative> _adNative;
  engine::Vec2 _bannerAdSize{};
  std::optional<AndroidActivity> activity;
};
