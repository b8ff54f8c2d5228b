/*
 * Checks the page that asks whether to watch an advert: its prompt, its two buttons and which kind
 * of pair it accepts. The fixture builds the page on a canvas and records the sounds it plays. A
 * test opens the page with ShowPlayAdQuestion, lets frames run, presses a button and lets frames
 * run again, because a reward comes only after the page has hidden.
 */
#include "ads/AdQuestionTip.h"

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "ads/AdPages.h"
#include "ads/CsjBannerAndReward.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/UIAudioHooks.h"
#include "ui/UIManager.h"
#include "ui/tools/GameState.h"

namespace {

class QuestionTest : public AdTest {
 protected:
  QuestionTest() {
    Manager();
    engine::Node* canvas = rt.scenes().ActiveScene().CreateRoot("Canvas");
    canvas->rect().Stretch();
    {
      engine::BuildScope scope;
      page = BuildAdQuestionTip(canvas);
    }
    Frames(2);
    // Added after the opening frames, so sounds from building or starting the page would not be
    // counted.
    _sounds = UIAudioHooks::PlayUISfxAudio.Add([this](UISfxType t) { sounds.push_back(t); });
  }
  // The handler captures this, so it has to go with the fixture; a later sound would otherwise
  // call into a destroyed object.
  ~QuestionTest() override { UIAudioHooks::PlayUISfxAudio.Remove(_sounds); }
  // Thirty frames are taken as enough for a show or a hide to run to its end.
  void Settle() { Frames(30); }

  AdQuestionTip* page = nullptr;
  std::vector<UISfxType> sounds;
  // Has a reward id but no banner id, and reports to the fixture's screen.
  std::shared_ptr<CsjBannerAndReward> pair =
      std::make_shared<CsjBannerAndReward>(&screen, std::nullopt, "R1", csj::AdOrientation::Vertical, "ad");

 private:
  int _sounds = 0;
};

TEST_F(QuestionTest, IsRegisteredAndHidden) {
  AdQuestionTip* found = nullptr;
  ASSERT_TRUE(UIManager::I()->TryGetUI(found));
  EXPECT_EQ(found, page);
  EXPECT_FALSE(page->IsShowing());
}

TEST_F(QuestionTest, AnEmptyOrMissingPromptAsksTheDefaultQuestion) {
  for (std::optional<std::string> prompt : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    // Reset in each round, so the default text left by the first round cannot satisfy the second.
    page->_promptText->text = "old";
    static_cast<void>(page->ShowPlayAdQuestion(pair, prompt));
    // No frame has run since the call, so the prompt is set before the page has finished showing.
    EXPECT_EQ(page->_promptText->text, "本次操作需要观看广告");
  }
  static_cast<void>(page->ShowPlayAdQuestion(pair, "看完广告可获得 1 点体力"));
  EXPECT_EQ(page->_promptText->text, "看完广告可获得 1 点体力");
}

TEST_F(QuestionTest, WatchingHidesThePageThenRewards) {
  static_cast<void>(page->ShowPlayAdQuestion(pair, std::nullopt));
  Settle();
  ASSERT_TRUE(page->IsShowing());
  // The flag is up while the question is open and down again once the page has hidden.
  EXPECT_TRUE(GameState::IsShowAd);
  page->_lookAdButton->Press();
  EXPECT_EQ(sounds, (std::vector<UISfxType>{UISfxType::ButtonClick}));
  EXPECT_TRUE(screen.calls.empty());  // not before the page has hidden
  Settle();
  EXPECT_FALSE(page->IsShowing());
  EXPECT_FALSE(GameState::IsShowAd);
  // The pair was never loaded, yet watching still brings the reward and the close.
  EXPECT_EQ(screen.calls, (Calls{"reward", "close"}));
}

TEST_F(QuestionTest, CancellingOnlyHides) {
  static_cast<void>(page->ShowPlayAdQuestion(pair, std::nullopt));
  Settle();
  page->_cancelButton->Press();
  Settle();
  // Cancelling plays the back sound, where watching plays the button click.
  EXPECT_EQ(sounds, (std::vector<UISfxType>{UISfxType::PageBackEvent}));
  EXPECT_FALSE(page->IsShowing());
  EXPECT_TRUE(screen.calls.empty());
}

// Another kind of pair is not kept: the question then has nothing to show or reward.
struct OtherPair : IBannerAndRewardAd {
  int shows = 0;
  void LoadAd() override {}
  void DisposeAllAd(bool) override {}
  void DisposeBannerAd() override {}
  void ShowAd(ShowAdType) override { ++shows; }
};

// The foreign pair is dropped when the page opens; the watch button then only hides the page, and
// the show counter stays at 0.
TEST_F(QuestionTest, OnlyItsOwnKindOfPairIsKept) {
  auto other = std::make_shared<OtherPair>();
  static_cast<void>(page->ShowPlayAdQuestion(other, std::nullopt));
  Settle();
  EXPECT_EQ(page->CurrentPair(), nullptr);
  page->_lookAdButton->Press();
  Settle();
  EXPECT_EQ(other->shows, 0);
  EXPECT_FALSE(page->IsShowing());
}

}  // namespace
