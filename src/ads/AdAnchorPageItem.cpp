/*
 * Ties the two buttons of an ad placement to one shared banner-and-reward pair and passes the
 * screen's load, show and dispose calls on to it. SetRewardCallback has to run first, since until
 * it has made the pair the other methods reach no advert and simply return.
 */
#include "ads/AdAnchorPageItem.h"

#include "ads/CsjBannerAndReward.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"

using engine::DebugLog;

void AdAnchorPageItem::SetRewardCallback(IGetRewardCallback* rewardCallback, const std::optional<std::string>& bannerAd,
                                         const std::optional<std::string>& rewardAd) {
  auto pair = std::make_shared<CsjBannerAndReward>(rewardCallback, bannerAd, rewardAd, csj::AdOrientation::Vertical,
                                                   kRewardName);
  _bannerAndReward = pair;
  // The handlers hold the pair itself, so they keep working whatever happens to this record.
  if (_confirm)
    _confirm->onClick.Add([pair] { pair->ShowAd(ShowAdType::Reward); });
  else
    DebugLog::Error("ad placement has no confirm button");
  // Each button is checked by itself, so a missing one is logged and the other is still wired.
  if (_cancel)
    _cancel->onClick.Add([pair] { pair->DisposeBannerAd(); });
  else
    DebugLog::Error("ad placement has no cancel button");
}

void AdAnchorPageItem::LoadAd() {
  DebugLog::Info("start load ad");
  if (!_bannerAndReward) return;
  // The load request goes out before the banner is asked for, and both go to the same pair.
  _bannerAndReward->LoadAd();
  _bannerAndReward->ShowAd(ShowAdType::Banner);
}

void AdAnchorPageItem::DisposeAllAd(bool isLoadNext) {
  DebugLog::Info("start dispose ad");
  if (_bannerAndReward) _bannerAndReward->DisposeAllAd(isLoadNext);
}

void AdAnchorPageItem::ShowBanner() {
  if (_bannerAndReward) _bannerAndReward->ShowAd(ShowAdType::Banner);
}

void AdAnchorPageItem::DisposeBannerAd() {
  DebugLog::Info("start dispose banner ad");
  if (_bannerAndReward) _bannerAndReward->DisposeBannerAd();
}
