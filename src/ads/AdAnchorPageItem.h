// AdAnchorPageItem: one rewarded placement of a screen — a watch button and a cancel button bound to
// a banner-and-reward pair. The screen builds the pair once (SetRewardCallback), loads it when it
// becomes active and disposes of it when it is deactivated. Watching grants at once: the confirm
// button calls the screen's OnGetReward and then OnRewardAdClose, on every press.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdInterfaces.h"

namespace engine {
class Button;
}

class AdAnchorPageItem {
 public:
  // Scene configuration.
  engine::Button* _confirm = nullptr;
  engine::Button* _cancel = nullptr;
  // Made by SetRewardCallback; none before.
  std::shared_ptr<IBannerAndRewardAd> _bannerAndReward;

  // Builds the pair for the given ids (a none id: no unit of that kind) and wires the two buttons.
  // A second call adds a second pair of button handlers.
  void SetRewardCallback(IGetRewardCallback* rewardCallback, const std::optional<std::string>& bannerAd,
                         const std::optional<std::string>& rewardAd);
  void LoadAd();
  void DisposeAllAd(bool isLoadNext);
  void ShowBanner();
  void DisposeBannerAd();

  // The reward name sent with every request of a placement.
  static constexpr const char* kRewardName = "ad";
};
