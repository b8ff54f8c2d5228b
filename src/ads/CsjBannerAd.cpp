/*
 * Hands the banner unit itself to CSJSdkManager, which does the loading, showing and destroying.
 */
#include "ads/CsjBannerAd.h"

#include "ads/CSJSdkManager.h"
#include "engine/platform/debug_log.h"

void CsjBannerAd::ShowAd(ShowAdType type) {
  if (type == ShowAdType::Banner || type == ShowAdType::All) CSJSdkManager::I()->ShowExpressBannerAd(shared_from_this());
}

void CsjBannerAd::LoadAd() { CSJSdkManager::I()->LoadBannerAd(shared_from_this()); }

void CsjBannerAd::OnDisposeAd(bool loadNext) {
  CSJSdkManager::I()->DisposeBannerAd(*this);
  // Comes after the disposal, so the old banner is released before its successor is requested.
  if (loadNext) LoadAd();
}

void CsjBannerAd::OnAppDownSuccess() { engine::DebugLog::Info("banner ad app down success"); }
