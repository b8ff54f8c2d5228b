/*
 * Drives the ad manager and its banner and reward units against the local ad network that the
 * fixture installs, and checks what reaches that network. Each test starts the manager, then reads
 * the network's recorded state, the log or the screen's calls. A request is on record as soon as
 * LoadAd returns, while the start test steps frames before it expects the logged answer and a
 * loaded ad.
 */
#include "ads/CSJSdkManager.h"

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "ads/CsjBannerAd.h"
#include "ads/CsjRewardAd.h"
#include "build_settings.h"

namespace {

struct InitCase {
  bool succeeds;
  const char* line;
};
// GoogleTest finds this by argument-dependent lookup and shows the line in a parameter's
// description instead of the struct's raw bytes.
void PrintTo(const InitCase& c, std::ostream* os) { *os << c.line; }

class InitTest : public AdTest, public ::testing::WithParamInterface<InitCase> {};

// The network's answer to the initialisation is logged, and either way the manager goes on serving:
// a failed start must not leave the units without their requests or the player without a reward.
TEST_P(InitTest, StartInitialisesTheNetworkLogsItsAnswerAndServesEitherWay) {
  // Replaces the network the fixture's constructor installed. It has to come before Manager(),
  // whose frame runs the start hook that initialises whichever network is installed by then.
  UseAdNetwork({.initSucceeds = GetParam().succeeds});
  Manager();
  const auto& state = network->state();
  ASSERT_TRUE(state.initCalled);
  EXPECT_EQ(state.initOptions.appId, build_settings::kCsjAppId);
  EXPECT_EQ(state.initOptions.appName, "Seaveil");
  EXPECT_TRUE(state.initOptions.custom.canUseWifiState);
  Frames(2);
  EXPECT_TRUE(log.Contains(GetParam().line));

  auto reward = std::make_shared<CsjRewardAd>(&screen, "ad", csj::AdOrientation::Vertical, "R1");
  reward->LoadAd();
  Frames(3);
  EXPECT_EQ(network->state().rewardRequests.size(), 1u);
  EXPECT_NE(reward->RewardAdInstance(), nullptr);
  reward->ShowAd(ShowAdType::Reward);
  // Comparing the whole vector checks the order as well: the reward comes before the close, and
  // neither comes twice.
  EXPECT_EQ(screen.calls, (Calls{"reward", "close"}));
}

// The expected lines join their parts without separators: "csj sdk init ", True or False, "init
// info", then the network's own message.
INSTANTIATE_TEST_SUITE_P(Answers, InitTest,
                         ::testing::Values(InitCase{true, "csj sdk init Trueinit infolocal ad network ready"},
                                           InitCase{false, "csj sdk init Falseinit infolocal ad network set to fail"}));

TEST_F(AdTest, BannerSizeIsTheScreenWidthByATenthOfIt) {
  EXPECT_EQ(CSJSdkManager::BannerSizeFor(1080), (engine::Vec2{1080, 108}));
  EXPECT_EQ(CSJSdkManager::BannerSizeFor(720), (engine::Vec2{720, 72}));
  EXPECT_EQ(Manager()->BannerAdSize(), (engine::Vec2{1080, 108}));  // the canvas is 1080 wide
  auto banner = std::make_shared<CsjBannerAd>("B1");
  banner->LoadAd();
  // An ASSERT, because the next line indexes the first request and must not run on an empty list.
  ASSERT_EQ(network->state().bannerRequests.size(), 1u);
  const auto& slot = network->state().bannerRequests[0];
  EXPECT_EQ(slot.expressViewWidth, 1080);
  EXPECT_EQ(slot.expressViewHeight, 108);
  EXPECT_EQ(slot.orientation, csj::AdOrientation::Horizontal);
  EXPECT_EQ(slot.codeId, "B1");
}

TEST_F(AdTest, TheLoaderIsMadeOnceAndEveryReadAsksForPermissions) {
  CSJSdkManager* m = Manager();
  auto first = m->AdNative();
  EXPECT_EQ(m->AdNative(), first);
  // Two reads give one loader but two permission requests, so starting the manager has made
  // neither by itself.
  EXPECT_EQ(network->state().loadersCreated, 1);
  EXPECT_EQ(network->state().permissionRequests, 2);
}

TEST_F(AdTest, ARewardRequestCarriesTheUnitsSettings) {
  Manager();
  auto reward = std::make_shared<CsjRewardAd>(&screen, "ad", csj::AdOrientation::Vertical, "R9");
  reward->LoadAd();
  ASSERT_EQ(network->state().rewardRequests.size(), 1u);
  const auto& slot = network->state().rewardRequests[0];
  EXPECT_EQ(slot.codeId, "R9");
  EXPECT_EQ(slot.rewardName, "ad");
  EXPECT_EQ(slot.rewardAmount, 1);
  EXPECT_EQ(slot.mediaExtra, "media_extra");
  EXPECT_EQ(slot.userId, "");
  EXPECT_TRUE(slot.supportDeepLink);
  EXPECT_EQ(slot.orientation, csj::AdOrientation::Vertical);
  EXPECT_EQ(slot.downloadType, 0);
  EXPECT_EQ(slot.imageWidth, 1080);
  EXPECT_EQ(slot.imageHeight, 1920);
  EXPECT_TRUE(log.Contains("start load new reward ad"));
}

}  // namespace
