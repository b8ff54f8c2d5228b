/*
 * Checks how a pair divides its work between a banner unit and a reward unit, each of which exists
 * only when its id was given. Calls go to the pair, and the network's request counts show which
 * unit acted and whether it reloaded.
 */
#include "ads/CsjBannerAndReward.h"

#include <gtest/gtest.h>

#include "AdFixture.h"

namespace {

// Fixes the orientation and the reward name so that a test varies only the ids; std::nullopt
// leaves that unit out.
std::shared_ptr<CsjBannerAndReward> Pair(IGetRewardCallback* screen, std::optional<std::string> banner,
                                         std::optional<std::string> reward) {
  return std::make_shared<CsjBannerAndReward>(screen, banner, reward, csj::AdOrientation::Vertical, "ad");
}

TEST_F(AdTest, UnitsExistOnlyForTheIdsGiven) {
  EXPECT_TRUE(Pair(&screen, "B", "R")->CsjBannerAd() && Pair(&screen, "B", "R")->RewardAd());
  EXPECT_FALSE(Pair(&screen, std::nullopt, "R")->CsjBannerAd());
  EXPECT_FALSE(Pair(&screen, "B", std::nullopt)->RewardAd());
}

TEST_F(AdTest, APairWithoutABannerShowsNoBannerAndInsertShowsNothing) {
  Manager();
  auto pair = Pair(&screen, std::nullopt, "R");
  pair->ShowAd(ShowAdType::Banner);
  pair->ShowAd(ShowAdType::Insert);
  // Disposing a banner that does not exist is ignored and requests none.
  pair->DisposeBannerAd();
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_TRUE(network->state().bannerRequests.empty());
  // The reward unit still works after the ignored calls, and without having been loaded.
  pair->ShowAd(ShowAdType::Reward);
  EXPECT_EQ(screen.calls, (Calls{"reward", "close"}));
}

TEST_F(AdTest, DisposeAllAdReloadsOnlyWhenAsked) {
  Manager();
  auto pair = Pair(&screen, "B", "R");
  pair->CsjBannerAd()->SetIsPageShowing(true);
  pair->LoadAd();
  Frames(2);
  ASSERT_TRUE(pair->RewardAd()->RewardAdInstance());
  ASSERT_TRUE(pair->CsjBannerAd()->BannerAdInstance());
  pair->DisposeAllAd(false);
  EXPECT_FALSE(pair->RewardAd()->RewardAdInstance());
  EXPECT_FALSE(pair->CsjBannerAd()->BannerAdInstance());
  EXPECT_EQ(network->state().rewardRequests.size(), 1u);
  EXPECT_EQ(network->state().bannerRequests.size(), 1u);
  // Both units are already empty, but true still makes each ask again: 1 + 1 = 2 requests apiece.
  pair->DisposeAllAd(true);
  EXPECT_EQ(network->state().rewardRequests.size(), 2u);
  EXPECT_EQ(network->state().bannerRequests.size(), 2u);
}

// Nothing was loaded beforehand, so the single request is the reload itself; the reward unit is
// left alone.
TEST_F(AdTest, DisposingTheBannerAsksForANewOneAtOnce) {
  Manager();
  auto pair = Pair(&screen, "B", "R");
  pair->DisposeBannerAd();
  EXPECT_EQ(network->state().bannerRequests.size(), 1u);
  EXPECT_TRUE(network->state().rewardRequests.empty());
}

}  // namespace
