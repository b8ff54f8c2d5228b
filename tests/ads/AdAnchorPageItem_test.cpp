/*
 * Drives one ad placement through its buttons and its load, show and dispose calls against the
 * local ad network. SetRewardCallback hands the placement its screen and the optional banner and
 * reward ids; what follows depends on which ids were given. Results are read from three records:
 * the screen's calls, the requests the network received, and the log. The network answers a load
 * some frames later, so a check on a loaded advert needs frames in between.
 */
#include "ads/AdAnchorPageItem.h"

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "ads/CsjBannerAndReward.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"

namespace {

// A screen with one placement, as the game's screens hold them.
class AnchorTest : public AdTest {
 protected:
  // The buttons are in place before a test calls SetRewardCallback, which logs a message for each
  // one it lacks.
  AnchorTest() {
    Manager();
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot("Screen");
    anchor._confirm = root->AddChild("Watch")->AddComponent<engine::Button>();
    anchor._cancel = root->AddChild("Cancel")->AddComponent<engine::Button>();
  }
  AdAnchorPageItem anchor;
};

// Nothing is loaded and no frame runs: both callbacks arrive inside Press() itself, and a second
// press brings them again.
TEST_F(AnchorTest, EveryConfirmRewardsInOrderAtOnce) {
  anchor.SetRewardCallback(&screen, std::nullopt, "R1");
  anchor._confirm->Press();
  EXPECT_EQ(screen.calls, (Calls{"reward", "close"}));
  anchor._confirm->Press();
  EXPECT_EQ(screen.calls, (Calls{"reward", "close", "reward", "close"}));
}

// With no banner id there is neither a banner request nor the message about showing a missing
// banner.
TEST_F(AnchorTest, LoadingAsksForTheVideoOnly) {
  anchor.SetRewardCallback(&screen, std::nullopt, "R1");
  anchor.LoadAd();
  EXPECT_TRUE(log.Contains("start load ad"));
  ASSERT_EQ(network->state().rewardRequests.size(), 1u);
  EXPECT_EQ(network->state().rewardRequests[0].rewardName, "ad");
  EXPECT_EQ(network->state().rewardRequests[0].orientation, csj::AdOrientation::Vertical);
  EXPECT_TRUE(network->state().bannerRequests.empty());
  EXPECT_FALSE(log.Contains("CSJSdkManager banner ad is null, please load ad before show"));
}

TEST_F(AnchorTest, DeactivatingDisposesWithoutReloading) {
  anchor.SetRewardCallback(&screen, std::nullopt, "R1");
  anchor.LoadAd();
  Frames(2);
  // The placement holds the pair through its interface; the cast reaches the reward unit, whose
  // video can then be inspected.
  auto pair = std::dynamic_pointer_cast<CsjBannerAndReward>(anchor._bannerAndReward);
  ASSERT_TRUE(pair && pair->RewardAd()->RewardAdInstance());
  anchor.DisposeAllAd(false);
  EXPECT_TRUE(log.Contains("start dispose ad"));
  EXPECT_FALSE(pair->RewardAd()->RewardAdInstance());
  // Still the one request from LoadAd, so disposing with false asked for nothing new.
  EXPECT_EQ(network->state().rewardRequests.size(), 1u);
}

// No pair exists yet, so each of these calls must cope without one; LoadAd still writes its log
// line.
TEST_F(AnchorTest, BeforeSetRewardCallbackLoadingOnlyLogs) {
  anchor.LoadAd();
  anchor.DisposeAllAd(false);
  anchor.ShowBanner();
  anchor.DisposeBannerAd();
  EXPECT_TRUE(log.Contains("start load ad"));
  EXPECT_TRUE(network->state().rewardRequests.empty());
}

// Without ids neither button has a unit behind it, so the presses reach neither the network nor
// the screen.
TEST_F(AnchorTest, WithoutARewardIdNothingIsRequestedAndConfirmGrantsNothing) {
  anchor.SetRewardCallback(&screen, std::nullopt, std::nullopt);
  anchor.LoadAd();
  anchor._confirm->Press();
  anchor._cancel->Press();
  EXPECT_TRUE(network->state().rewardRequests.empty());
  EXPECT_TRUE(network->state().bannerRequests.empty());
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(AnchorTest, CancelDisposesAndReloadsTheBanner) {
  anchor.SetRewardCallback(&screen, "B1", "R1");
  anchor._cancel->Press();
  // LoadAd was not called, so this request comes from the cancel press; DisposeBannerAd below adds
  // the second.
  EXPECT_EQ(network->state().bannerRequests.size(), 1u);
  anchor.DisposeBannerAd();
  EXPECT_TRUE(log.Contains("start dispose banner ad"));
  EXPECT_EQ(network->state().bannerRequests.size(), 2u);
}

// Uses the plain AdTest fixture to get a placement with no buttons; the pair is still created
// after both messages.
TEST_F(AdTest, APlacementWithoutButtonsSaysSo) {
  AdAnchorPageItem bare;
  bare.SetRewardCallback(&screen, std::nullopt, "R1");
  EXPECT_TRUE(log.Contains("ad placement has no confirm button"));
  EXPECT_TRUE(log.Contains("ad placement has no cancel button"));
  ASSERT_TRUE(bare._bannerAndReward);
}

}  // namespace
