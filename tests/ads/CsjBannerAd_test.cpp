/*
 * Follows one banner unit through loading, showing, closing, being turned down and being disposed.
 * Start comes first in each test, because it installs the network with that test's settings.
 * Loaded() waits for the answer to the load, and ShowAd needs frames of its own before the render
 * result arrives. Whether the page counts as open, set by SetIsPageShowing, decides if a rendered
 * banner stays or is destroyed.
 */
#include "ads/CsjBannerAd.h"

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "ads/LocalCsjSdk.h"

namespace {

class BannerUnitTest : public AdTest {
 protected:
  // The network answering as `settings` says, and the manager using it.
  void Start(LocalCsjSettings settings = {}) {
    // Installed before the manager starts, so the start hook initialises this network and not the
    // default one from the AdTest constructor.
    UseAdNetwork(settings);
    Manager();
  }
  // The local type exposes the flags and listeners the tests read. The result is null while the
  // unit holds no banner, as the cast passes a null pointer through.
  LocalExpressAd* Banner() const { return dynamic_cast<LocalExpressAd*>(unit->BannerAdInstance().get()); }
  // Loads and waits for the network's answer.
  LocalExpressAd* Loaded() {
    unit->LoadAd();
    Frames(2);
    return Banner();
  }
  std::shared_ptr<CsjBannerAd> unit = std::make_shared<CsjBannerAd>("B1");
};

TEST_F(BannerUnitTest, ALoadedBannerBelongsToTheUnit) {
  Start();
  ASSERT_NE(Loaded(), nullptr);
  EXPECT_TRUE(log.Contains("bannerPage start load banner ad"));
  EXPECT_TRUE(log.Contains("CsjBannerAd load banner ad success, can show"));
}

TEST_F(BannerUnitTest, AFailedLoadIsLogged) {
  Start({.bannerLoadFails = true});
  // Loaded() has already waited for the answer, so null here means the load failed and not that it
  // is still pending.
  EXPECT_EQ(Loaded(), nullptr);
  EXPECT_TRUE(log.Contains("20001 on load banner ExpressAd Error: no ad to show (local ad network set to fail)"));
}

TEST_F(BannerUnitTest, ShowingBeforeLoadingIsReported) {
  Start();
  unit->ShowAd(ShowAdType::Banner);
  EXPECT_TRUE(log.Contains("CSJSdkManager banner ad is null, please load ad before show"));
}

TEST_F(BannerUnitTest, ABannerThatRendersWhileItsPageIsClosedIsDestroyedAtOnce) {
  Start();
  LocalExpressAd* ad = Loaded();
  ASSERT_NE(ad, nullptr);
  // Holds a second reference, so that the raw pointer ad can still be read after the unit lets go
  // of the banner.
  auto keep = unit->BannerAdInstance();
  unit->ShowAd(ShowAdType::Banner);
  // The interval and the listeners are in place before any frame runs, ahead of the render result.
  EXPECT_EQ(ad->slideInterval, 2000);
  EXPECT_TRUE(ad->download && ad->interaction && ad->dislike);
  Frames(2);
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(unit->BannerAdInstance(), nullptr);
  EXPECT_FALSE(unit->IsAdShowing());
  EXPECT_TRUE(log.Contains("anchor page is close, destroy later ad"));
}

TEST_F(BannerUnitTest, ABannerOnAnOpenPageShowsUntilClosedOrTurnedDown) {
  Start();
  // Marks the page as open; without this the banner would be destroyed on rendering, as in the
  // test above.
  unit->SetIsPageShowing(true);
  LocalExpressAd* ad = Loaded();
  ASSERT_NE(ad, nullptr);
  auto keep = unit->BannerAdInstance();
  // All includes the banner, just as Banner does.
  unit->ShowAd(ShowAdType::All);
  Frames(2);
  EXPECT_TRUE(ad->shown);
  EXPECT_TRUE(unit->IsAdShowing());
  EXPECT_TRUE(log.Contains("express OnAdShow,type:1"));
  EXPECT_TRUE(log.Contains("express OnAdViewRenderSucc,type:1"));

  // Calls the listener by hand, as the network would. Turning the banner down destroys and
  // releases it but leaves the showing flag, which only the close below clears.
  ad->dislike->OnSelected(0, "不感兴趣", false);
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(unit->BannerAdInstance(), nullptr);
  EXPECT_TRUE(unit->IsAdShowing());  // left as it was
  EXPECT_TRUE(log.Contains("express dislike OnSelected:不感兴趣"));
  ad->interaction->OnAdClose(keep);
  EXPECT_FALSE(unit->IsAdShowing());
}

TEST_F(BannerUnitTest, DisposingDestroysAndReloadsOnlyWhenAsked) {
  Start();
  unit->SetIsPageShowing(true);
  LocalExpressAd* ad = Loaded();
  ASSERT_NE(ad, nullptr);
  auto keep = unit->BannerAdInstance();
  unit->ShowAd(ShowAdType::Banner);
  Frames(2);
  ASSERT_TRUE(unit->IsAdShowing());
  unit->OnDisposeAd(false);
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(unit->BannerAdInstance(), nullptr);
  EXPECT_FALSE(unit->IsAdShowing());
  EXPECT_EQ(network->state().bannerRequests.size(), 1u);
  // No banner is left at this point, yet the pause asks for a new one, which makes the second
  // request.
  unit->OnApplicationPause();
  EXPECT_EQ(network->state().bannerRequests.size(), 2u);
}

TEST_F(BannerUnitTest, ARenderFailureIsLoggedAndTheBannerDoesNotShow) {
  Start({.bannerRenderFails = true});
  unit->SetIsPageShowing(true);
  // The load itself succeeds here; the failure comes with the rendering that ShowAd starts.
  ASSERT_NE(Loaded(), nullptr);
  unit->ShowAd(ShowAdType::Banner);
  Frames(2);
  EXPECT_FALSE(unit->IsAdShowing());
  EXPECT_TRUE(log.Contains("express OnAdViewRenderError,type:1"));
}

}  // namespace
