// AdQuestionTip: the page that asks whether to watch an advert ("本次操作需要观看广告" unless told
// otherwise). Watching hides the page and shows the pair's reward; cancelling only hides it. While
// it is open GameState::IsShowAd is set and the pair's banner is shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdInterfaces.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CsjBannerAndReward;

class AdQuestionTip : public UIBase {
 public:
  // Scene configuration.
  engine::Button* _lookAdButton = nullptr;
  engine::Button* _cancelButton = nullptr;
  engine::Text* _promptText = nullptr;

  static constexpr const char* kDefaultPrompt = "本次操作需要观看广告";

  // Opens the question for a pair; completes when the page has finished showing.
  engine::Task<> ShowPlayAdQuestion(std::shared_ptr<IBannerAndRewardAd> rewardAndBannerAd,
                                    std::optional<std::string> promptText);
  // The pair the question is about (only a CsjBannerAndReward is kept).
  const std::shared_ptr<CsjBannerAndReward>& CurrentPair() const { return _currShowBannerAndReward; }

 protected:
  void Register() override;
  void Show() override;
  void Close() override;

 private:
  engine::Routine ShowReward();
  engine::Routine HideReward();

  std::shared_ptr<CsjBannerAndReward> _currShowBannerAndReward;
};
