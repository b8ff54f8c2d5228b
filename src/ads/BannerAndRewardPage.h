// The base of a page that would carry its own advert: it holds a banner and a reward unit.
// No page derives from it yet.
#pragma once

#include "ads/AdInterfaces.h"

class BannerAndRewardPage {
 public:
  virtual ~BannerAndRewardPage() = 0;
  void SetBanner(IBanner* bannerPage) { _banner = bannerPage; }
  void SetReward(IReward* reward) { _reward = reward; }

 protected:
  IBanner* _banner = nullptr;
  IReward* _reward = nullptr;
};

inline BannerAndRewardPage::~BannerAndRewardPage() = default;
