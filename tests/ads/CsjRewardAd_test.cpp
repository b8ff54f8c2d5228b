/*
 * Exercises one reward unit: its loads, its shows, its disposal and the listeners it attaches to a
 * video. A show pays the screen straight away whatever the load did, while loading only affects
 * which video the unit holds. The network answers after some frames, so tests run frames between a
 * load and a look at Video(). The last test drops the unit before the answer arrives.
 */
#include "ads/CsjRewardAd.h"

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "ads/LocalCsjSdk.h"

namespace {

class RewardUnitTest : public AdTest {
 protected:
  // The network answering as `settings` says, and the manager using it.
  void Start(LocalCsjSettings settings = {}) {
    UseAdNetwork(settings);
    Manager();
  }
  std::shared_ptr<CsjRewardAd> unit = std::make_shared<CsjRewardAd>(&screen, "ad", csj::AdOrientation::Vertical, "R1");
  // Gives the local video with its listeners and flags, or null while the unit holds none.
  LocalRewardVideoAd* Video() const { return dynamic_cast<LocalRewardVideoAd*>(unit->RewardAdInstance().get()); }
};

// One load history to show from. The fail setting matters only together with load, because a
// network that is not asked cannot fail.
struct ShowCase {
  const char* name;
  bool load, fail;
};
// googletest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

// The second base supplies GetParam(), the first the unit and the network.
class RewardShowTest : public RewardUnitTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(RewardShowTest, ShowingRewardsAtOnceWhateverTheLoadDid) {
  Start({.rewardLoadFails = GetParam().fail});
  if (GetParam().load) {
    unit->LoadAd();
    Frames(3);
    // The unit must be empty exactly when the load was set to fail, which proves the case really
    // reached the state it is named after.
    EXPECT_EQ(unit->RewardAdInstance() == nullptr, GetParam().fail);
  }
  unit->ShowAd(ShowAdType::Reward);
  EXPECT_EQ(screen.calls, (Calls{"reward", "close"}));
  // Shows again without a reload: each show pays once more, and All counts as a reward show too.
  unit->ShowAd(ShowAdType::All);
  EXPECT_EQ(screen.calls, (Calls{"reward", "close", "reward", "close"}));
}

// The last argument names each test after its case, giving names that end in /loadFailed, for
// example. googletest accepts only letters, digits and underscores there, so case names must
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(Loads, RewardShowTest,
                         ::testing::Values(ShowCase{"neverLoaded", false, false}, ShowCase{"loadFailed", true, true},
                                           ShowCase{"loaded", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardUnitTest, BannerAndInsertShowNothing) {
  Start();
  unit->ShowAd(ShowAdType::Banner);
  unit->ShowAd(ShowAdType::Insert);
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(RewardUnitTest, ALoadedVideoCarriesTheUnitsListeners) {
  Start();
  unit->LoadAd();
  EXPECT_EQ(Video(), nullptr);  // the network answers later
  Frames(2);
  ASSERT_NE(Video(), nullptr);
  // The listeners are already attached when the video becomes visible to the unit.
  EXPECT_TRUE(Video()->interaction && Video()->again && Video()->download);
  EXPECT_TRUE(log.Contains("OnRewardVideoAdLoad success"));
  EXPECT_TRUE(log.Contains("OnRewardVideoCached RewardVideoAd ad"));
}

TEST_F(RewardUnitTest, AFailedLoadIsLoggedAndLeavesNoVideo) {
  Start({.rewardLoadFails = true});
  unit->LoadAd();
  Frames(2);
  EXPECT_EQ(unit->RewardAdInstance(), nullptr);
  EXPECT_TRUE(log.Contains("_rewardPage OnRewardError: no ad to show (local ad network set to fail)"));
  EXPECT_EQ(network->state().rewardRequests.size(), 1u);  // no retry of its own
}

TEST_F(RewardUnitTest, ReloadingDropsALoadedVideoFirst) {
  Start();
  unit->LoadAd();
  // Both requests go out, since the unit drops only a video it already holds.
  unit->LoadAd();  // the first has not answered yet: nothing to drop
  EXPECT_EQ(network->state().rewardRequests.size(), 2u);
  EXPECT_EQ(LogCount("reward ad is loaded, destroy and load new one"), 0u);
  Frames(2);
  auto* old = Video();
  ASSERT_NE(old, nullptr);
  // Keeps the first video alive, so that its disposed flag can be read after the unit has released
  // it.
  auto keep = unit->RewardAdInstance();
  unit->LoadAd();
  EXPECT_EQ(LogCount("reward ad is loaded, destroy and load new one"), 1u);
  EXPECT_TRUE(old->disposed);
  // The old video is gone at once and the new one has not been answered yet, so the unit is empty
  // in between.
  EXPECT_EQ(unit->RewardAdInstance(), nullptr);
  EXPECT_EQ(network->state().rewardRequests.size(), 3u);
}

TEST_F(RewardUnitTest, DisposingClearsTheVideoAndReloadsOnlyWhenAsked) {
  Start();
  unit->LoadAd();
  Frames(2);
  ASSERT_NE(Video(), nullptr);
  unit->OnDisposeAd(false);
  EXPECT_EQ(unit->RewardAdInstance(), nullptr);
  EXPECT_EQ(network->state().rewardRequests.size(), 1u);
  // The unit holds no video by now, but true still sends a request: 1 + 1 = 2.
  unit->OnDisposeAd(true);
  EXPECT_EQ(network->state().rewardRequests.size(), 2u);  // at once
}

// Calls the video's listeners by hand in place of the network. The main listener passes on both
// the reward and the close; the play-again listener passes on the reward only.
TEST_F(RewardUnitTest, TheVideosListenersRouteAndLogTheNetworksCallbacks) {
  Start();
  unit->LoadAd();
  Frames(2);
  ASSERT_NE(Video(), nullptr);
  auto& main = *Video()->interaction;
  auto& again = *Video()->again;
  main.OnAdShow();
  main.OnVideoComplete();
  // Reports a failed verification on purpose; the reward is still passed on.
  main.OnRewardVerify(false, 1, "ad");
  main.OnAdClose();
  EXPECT_EQ(screen.calls, (Calls{"reward", "close"}));  // the reward whatever the verify flag
  again.OnAdShow();
  again.OnRewardVerify(true, 1, "ad");
  again.OnAdClose();  // the play-again close is not the end of the advert
  again.OnVideoError();
  EXPECT_EQ(screen.calls, (Calls{"reward", "close", "reward"}));
  for (const char* line : {"rewardVideoAd show", "rewardVideoAd complete", "rewardVideoAd verify:False amount:1 name:ad",
                           "rewardVideoAd close", "again rewardVideoAd show",
                           "again rewardVideoAd verify:True amount:1 name:ad", "again rewardVideoAd error"})
    EXPECT_TRUE(log.Contains(line)) << line;
  // The play-again close adds no second line of this text.
  EXPECT_EQ(LogCount("rewardVideoAd close"), 1u);
}

// The unit is destroyed while its request is pending. The answer still arrives and is logged, but
// must not touch the unit or call the screen.
TEST_F(AdTest, AnAnswerForAUnitThatIsGoneIsDropped) {
  Manager();
  auto unit = std::make_shared<CsjRewardAd>(&screen, "ad", csj::AdOrientation::Vertical, "R1");
  unit->LoadAd();
  unit.reset();
  Frames(2);
  EXPECT_TRUE(log.Contains("OnRewardVideoAdLoad success"));
  EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
