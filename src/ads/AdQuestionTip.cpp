/*
 * Runs the question page from opening to answer. ShowPlayAdQuestion stores the prompt and the
 * pair, Show and Close switch the pair's banner along with the global flag, and the button
 * routines hide the page.
 */
#include "ads/AdQuestionTip.h"

#include "ads/CsjBannerAndReward.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/UIManager.h"

void AdQuestionTip::Register() {
  UIManager::I()->Register<AdQuestionTip>(this);
  if (_lookAdButton) _lookAdButton->onClick.Add([this] { StartRoutine(ShowReward()); });
  if (_cancelButton) _cancelButton->onClick.Add([this] { StartRoutine(HideReward()); });
}

engine::Task<> AdQuestionTip::ShowPlayAdQuestion(std::shared_ptr<IBannerAndRewardAd> rewardAndBannerAd,
                                                 std::optional<std::string> promptText) {
  // A missing or empty prompt puts the default back, so text from an earlier question does not
  // linger.
  if (_promptText) _promptText->text = promptText && !promptText->empty() ? *promptText : kDefaultPrompt;
  // Set before OnShow because Show reads it. Another implementation of the interface casts to
  // null, and the page then opens without a banner.
  _currShowBannerAndReward = std::dynamic_pointer_cast<CsjBannerAndReward>(rewardAndBannerAd);
  co_await OnShow();
}

void AdQuestionTip::Show() {
  UIBase::Show();
  GameState::IsShowAd = true;
  // Opened without a pair there is no banner to show.
  if (_currShowBannerAndReward) _currShowBannerAndReward->ShowAd(ShowAdType::Banner);
}

void AdQuestionTip::Close() {
  UIBase::Close();
  GameState::IsShowAd = false;
  if (_currShowBannerAndReward) _currShowBannerAndReward->DisposeBannerAd();
}

engine::Routine AdQuestionTip::ShowReward() {
  UIAudioHooks::PlayUISfxAudio(UISfxType::ButtonClick);
  co_await OnHide();
  // The reward waits until hiding has finished. Close keeps the pair, so it is still there to use.
  if (_currShowBannerAndReward) _currShowBannerAndReward->ShowAd(ShowAdType::Reward);
}

engine::Routine AdQuestionTip::HideReward() {
  UIAudioHooks::PlayUISfxAudio(UISfxType::PageBackEvent);
  co_await OnHide();
}
