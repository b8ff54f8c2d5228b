// What a page that carries its own advert would answer: the question to ask and its ad pair.
// Nothing implements it yet.
#pragma once

#include <memory>
#include <string>

class CsjBannerAndReward;

class IRewardAndBannerAdPage {
 public:
  virtual ~IRewardAndBannerAdPage() = default;
  virtual std::string OnGetPromptContent() = 0;
  virtual std::shared_ptr<CsjBannerAndReward> OnGetAdInstance() = 0;
};
