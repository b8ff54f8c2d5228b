/*
 * Passes the csj SDK's advert callbacks on to the game's reward and banner units, logging along
 * the way. A loaded reward video gets its listeners and is then stored in its unit, which later
 * hears of the reward and of the close through them. A loaded banner is stored first, and its
 * render callback decides whether it stays or is destroyed. Units are reached through lock(), so a
 * callback that outlives its unit finds none and leaves it alone.
 */
#include "ads/AdListeners.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "ads/CSJSdkManager.h"
#include "engine/platform/debug_log.h"

using engine::DebugLog;

namespace {
std::string Flag(bool b) { return b ? "True" : "False"; }

// The unqualified run-time type name of an object.
std::string DynamicTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so the name is copied into a string before free.
  // When demangling fails, the mangled name is used instead.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && name ? name : type.name();
  std::free(name);
  auto colon = full.rfind("::");
  // Skips both colons: in "ads::Page" the last "::" is at 3, so substr(5) gives "Page".
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

// Reward video loads.

void RewardVideoAdListener::OnError(int, const std::string& message) {
  DebugLog::Error("_rewardPage OnRewardError: " + message);
}

void RewardVideoAdListener::OnRewardVideoAdLoad(const std::shared_ptr<csj::RewardVideoAd>& ad) {
  DebugLog::Info("OnRewardVideoAdLoad success");
  auto reward = _icsjReward.lock();
  if (!reward || !ad) return;
  // Listeners go on before the ad is stored, so whoever takes it from the unit gets it fully
  // wired. The interaction listener locks its unit for each call, so it does not keep the unit
  // alive.
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(reward));
  ad->SetAgainRewardAdInteractionListener(std::make_shared<RewardAgainAdInteractionListener>(reward));
  // The cast gives null for a unit that does not implement ICSJAppDownCallback; the download
  // methods below only log, so they never need it.
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>(std::dynamic_pointer_cast<ICSJAppDownCallback>(reward)));
  reward->SetRewardAdInstance(ad);
}

void RewardVideoAdListener::OnRewardVideoCached(const std::shared_ptr<csj::RewardVideoAd>&) {
  DebugLog::Info("OnRewardVideoCached RewardVideoAd ad");
}

// A playing reward video.

void RewardAdInteractionListener::OnAdShow() { DebugLog::Info(_prefix + "rewardVideoAd show"); }
void RewardAdInteractionListener::OnAdVideoBarClick() { DebugLog::Info(_prefix + "rewardVideoAd bar click"); }
void RewardAdInteractionListener::OnVideoSkip() { DebugLog::Info(_prefix + "rewardVideoAd skip"); }
void RewardAdInteractionListener::OnVideoComplete() { DebugLog::Info(_prefix + "rewardVideoAd complete"); }
void RewardAdInteractionListener::OnVideoError() { DebugLog::Error(_prefix + "rewardVideoAd error"); }

void RewardAdInteractionListener::OnAdClose() {
  DebugLog::Info("rewardVideoAd close");
  // The locked pointer keeps the unit alive until its close handler has returned.
  if (auto reward = _icsjReward.lock()) reward->OnRewardAdClose();
}

void RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) {
  DebugLog::Info(_prefix + "rewardVideoAd verify:" + Flag(rewardVerify) + " amount:" + std::to_string(rewardAmount) +
                 " name:" + rewardName);
  if (auto reward = _icsjReward.lock()) reward->OnGetReward();
}

// App downloads started from an advert.

void AppDownloadListener::OnDownloadActive(long, long, const std::string&, const std::string&) {
  DebugLog::Info("下载中，点击下载区域暂停");
}
void AppDownloadListener::OnDownloadPaused(long, long, const std::string&, const std::string&) {
  DebugLog::Info("下载暂停，点击下载区域继续");
}
void AppDownloadListener::OnDownloadFailed(long, long, const std::string&, const std::string&) {
  DebugLog::Error("下载失败，点击下载区域重新下载");
}
void AppDownloadListener::OnDownloadFinished(long, const std::string&, const std::string&) {
  DebugLog::Info("下载完成");
}
void AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
  DebugLog::Info("安装完成，点击下载区域打开");
}

// Banner loads.

void BannerExpressAdListener::OnError(int code, const std::string& message) {
  DebugLog::Error(std::to_string(code) + " on load banner ExpressAd Error: " + message);
}

void BannerExpressAdListener::OnExpressAdLoad(const std::vector<std::shared_ptr<csj::ExpressAd>>& ads) {
  // Only the first ad of the list is used, and only by a listener of the banner type.
  if (ads.empty() || !ads.front() || type != kBannerAdType) return;
  auto banner = _banner.lock();
  if (!banner) return;
  const auto& shown = *banner;  // typeid of a plain reference: no call inside it
  DebugLog::Info(DynamicTypeName(typeid(shown)) + " load banner ad success, can show");
  banner->SetBannerAdInstance(ads.front());
}

// A shown banner.

void BannerAdInteractionListener::OnAdViewRenderSucc(const std::shared_ptr<csj::ExpressAd>& ad, float, float) {
  auto banner = _csjBanner.lock();
  if (!banner) {
    // Nobody owns this banner any more: it must not stay on screen.
    csj::Current().AdManager().DestroyExpressAd(ad);
    return;
  }
  // The page may have closed between load and render. DisposeBannerAd is handed the unit, not the
  // ad, so the ad is put into the unit first; the return leaves the showing flag unraised.
  if (!banner->IsPageShowing()) {
    banner->SetBannerAdInstance(ad);
    CSJSdkManager::I()->DisposeBannerAd(*banner);
    DebugLog::Info("anchor page is close, destroy later ad");
    return;
  }
  banner->SetIsAdShowing(true);
  DebugLog::Error("express OnAdViewRenderSucc,type:" + std::to_string(type));
}

void BannerAdInteractionListener::OnAdViewRenderError(const std::shared_ptr<csj::ExpressAd>&, int, const std::string&) {
  DebugLog::Error("express OnAdViewRenderError,type:" + std::to_string(type));
}

void BannerAdInteractionListener::OnAdShow(const std::shared_ptr<csj::ExpressAd>&) {
  DebugLog::Error("express OnAdShow,type:" + std::to_string(type));
}

void BannerAdInteractionListener::OnAdClicked(const std::shared_ptr<csj::ExpressAd>&) {
  DebugLog::Error("express OnAdClicked,type:" + std::to_string(type));
}

void BannerAdInteractionListener::OnAdClose(const std::shared_ptr<csj::ExpressAd>&) {
  if (auto banner = _csjBanner.lock()) banner->SetIsAdShowing(false);
  DebugLog::Error("express OnAdClose,type:" + std::to_string(type));
}

void BannerAdInteractionListener::onAdRemoved(const std::shared_ptr<csj::ExpressAd>&) {
  // Close and removal both clear the flag, so either may come first or alone.
  if (auto banner = _csjBanner.lock()) banner->SetIsAdShowing(false);
  DebugLog::Error("express onAdRemoved,type:" + std::to_string(type));
}

// The player's "not interested" menu on a banner.

void ExpressAdDislikeCallback::OnCancel() { DebugLog::Error("express dislike OnCancel"); }
void ExpressAdDislikeCallback::OnShow() { DebugLog::Error("express dislike OnShow"); }

void ExpressAdDislikeCallback::OnSelected(int, const std::string& option, bool) {
  DebugLog::Error("express dislike OnSelected:" + option);
  if (type != kBannerAdType) return;
  auto banner = _banner.lock();
  // Without a stored ad there is nothing left to destroy.
  if (!banner || !banner->BannerAdInstance()) return;
  // Destroyed before the unit lets go of it, as the pointer is read from the unit; clearing it
  // then keeps a second selection from destroying the same ad again.
  csj::Current().AdManager().DestroyExpressAd(banner->BannerAdInstance());
  banner->SetBannerAdInstance(nullptr);
}
