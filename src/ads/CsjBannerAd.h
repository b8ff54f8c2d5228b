// One banner placement: loads an express banner, shows it through the ad manager and destroys it.
// IsPageShowing must be set by the page that owns the banner while it is open, or every rendered
// banner is destroyed at once. Made with std::make_shared: the manager's listeners hold it weakly.
#pragma once

#include <memory>
#include <string>

#include "ads/AdInterfaces.h"
#include "ads/CsjSdk.h"

class CsjBannerAd final : public ICsjBanner, public ICSJAppDownCallback, public std::enable_shared_from_this<CsjBannerAd> {
 public:
  explicit CsjBannerAd(std::string bannerAdId) : _bannerAdId(std::move(bannerAdId)) {}

  bool IsAdShowing() const override { return _isAdShowing; }
  void SetIsAdShowing(bool showing) override { _isAdShowing = showing; }
  bool IsPageShowing() const override { return _isPageShowing; }
  void SetIsPageShowing(bool showing) override { _isPageShowing = showing; }
  const std::shared_ptr<csj::ExpressAd>& BannerAdInstance() const override { return _bannerAdInstance; }
  void SetBannerAdInstance(std::shared_ptr<csj::ExpressAd> ad) override { _bannerAdInstance = std::move(ad); }
  const std::string& BannerAdId() const override { return _bannerAdId; }

  // Banner or All: show the loaded banner.
  void ShowAd(ShowAdType type) override;
  void LoadAd() override;
  void OnDisposeAd(bool loadNext) override;
  void OnApplicationPause() { OnDisposeAd(true); }
  void OnHide() override {}
  void OnAppDownSuccess() override;

 private:
  bool _isAdShowing = false;
  bool _isPageShowing = false;
  std::shared_ptr<csj::ExpressAd> _bannerAdInstance;
  std::string _bannerAdId;
};
