/*
 * Turns the ad units' requests into calls on the SDK that csj::Current() returns. Start
 * initialises it and fixes the banner size that later banner loads send. Each load fills an AdSlot
 * from the unit and the canvas, then hands it to the cached loader with a listener built on that
 * unit. Showing and destroying banners go through the ad manager and act on the instance the unit
 * holds at that moment.
 */
#include "ads/CSJSdkManager.h"

#include <cstdlib>

#include "ads/AdListeners.h"
#include "channel/SDKChannelType.h"
#include "engine/core/rect_transform.h"
#include "engine/platform/debug_log.h"
#include "engine/core/node.h"

using engine::DebugLog;

namespace {
// The ad network's application id: the description of the build's channel value.
std::string AppId() {
  // An absent description gives an empty id rather than stopping initialisation.
  return EnumTool::GetDescription(ChannelConst::SdkChannelType, false).value_or("");
}
}  // namespace

void CSJSdkManager::Start() {
  csj::InitOptions options;
  options.appId = AppId();
  options.appName = kAppName;
  options.custom.canUseWifiState = true;
  csj::Current().Init(&CSJSdkManager::callbackmethod, options);
  _bannerAdSize = BannerSizeFor(engine::Canvas::kWidth);
}

engine::Vec2 CSJSdkManager::BannerSizeFor(float screenWidth) {
  // The width goes through its text form on the way, as the SDK wrapper takes it; same number.
  float width = std::strtof(std::to_string(screenWidth).c_str(), nullptr);
  // For the 1080-pixel canvas: 1080 / 600 = 1.8, times 60 gives 108, so the size is 1080 by 108.
  return {screenWidth, width / 600.0f * 60.0f};
}

// The result is only logged; no field records it, so loads are not held back when initialisation
// fails.
void CSJSdkManager::callbackmethod(bool success, const std::string& message) {
  DebugLog::Info(std::string("csj sdk init ") + (success ? "True" : "False") + "init info" + message);
}

const std::shared_ptr<csj::AdNative>& CSJSdkManager::AdNative() {
  // Once made, the loader is kept, so a later csj::Install does not change the one that loads go
  // through.
  if (!_adNative) _adNative = csj::Current().CreateAdNative();
  csj::Current().RequestPermissionIfNecessary();
  return _adNative;
}

const AndroidActivity& CSJSdkManager::Activity() {
  if (!activity) activity = Android::I()->Main();
  return *activity;
}

void CSJSdkManager::LoadRewardAd(const std::shared_ptr<ICsjReward>& reward, csj::AdOrientation adOrientation,
                                 const std::string& rewardName) {
  if (reward->RewardAdInstance()) {
    DebugLog::Error("reward ad is loaded, destroy and load new one");
    // Dispose comes first because clearing the instance gives up the pointer it is called through.
    reward->RewardAdInstance()->Dispose();
    reward->SetRewardAdInstance(nullptr);
  }
  DebugLog::Info("start load new reward ad");
  csj::AdSlot slot;
  slot.codeId = reward->RewardAdId();
  slot.supportDeepLink = true;
  slot.imageWidth = static_cast<int>(engine::Canvas::kWidth);
  slot.imageHeight = static_cast<int>(engine::Canvas::kHeight);
  slot.rewardName = rewardName;
  slot.rewardAmount = 1;
  slot.mediaExtra = "media_extra";
  slot.orientation = adOrientation;
  slot.downloadType = showDownloadConfirmDialog ? 1 : 0;
  AdNative()->LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(reward));
}

void CSJSdkManager::DisposeRewardAd(ICsjReward& reward) {
  if (reward.RewardAdInstance()) reward.SetRewardAdInstance(nullptr);
}

void CSJSdkManager::LoadBannerAd(const std::shared_ptr<ICsjBanner>& banner) {
  DebugLog::Info("bannerPage start load banner ad");
  csj::AdSlot slot;
  slot.codeId = banner->BannerAdId();
  // Computed by Start; a load made earlier would send the field's initial value.
  slot.expressViewWidth = _bannerAdSize.x;
  slot.expressViewHeight = _bannerAdSize.y;
  slot.supportDeepLink = true;
  slot.imageWidth = static_cast<int>(engine::Canvas::kWidth);
  slot.imageHeight = static_cast<int>(engine::Canvas::kHeight);
  slot.adCount = 1;
  slot.orientation = csj::AdOrientation::Horizontal;
  AdNative()->LoadExpressBannerAd(slot, std::make_shared<BannerExpressAdListener>(banner, kBannerAdType));
}

void CSJSdkManager::ShowExpressBannerAd(const std::shared_ptr<ICsjBanner>& banner) {
  const auto& ad = banner->BannerAdInstance();
  if (!ad) {
    DebugLog::Error(node()->name + " banner ad is null, please load ad before show");
    return;
  }
  ad->SetSlideIntervalTime(2000);
  auto interaction = std::make_shared<BannerAdInteractionListener>(banner, kBannerAdType);
  auto dislike = std::make_shared<ExpressAdDislikeCallback>(banner, kBannerAdType);
  // The cast yields null for a banner that does not also implement ICSJAppDownCallback;
  // CsjBannerAd implements both.
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>(std::dynamic_pointer_cast<ICSJAppDownCallback>(banner)));
  csj::Current().AdManager().ShowExpressBannerAd(Activity(), ad, interaction, dislike);
}

void CSJSdkManager::DisposeBannerAd(ICsjBanner& banner) {
  if (!banner.BannerAdInstance()) return;
  // The destroy call needs the instance, so it precedes the clearing.
  csj::Current().AdManager().DestroyExpressAd(banner.BannerAdInstance());
  banner.SetBannerAdInstance(nullptr);
  banner.SetIsAdShowing(false);
}
