/*
 * Uses the login page as a player would: ticking the agreement box, signing in, opening the terms
 * pages and returning. Taps are sent to a button's position through the event system, so a button
 * that is not interactable ignores them. Showing and hiding take several frames, which is why
 * Settle comes before most checks. A successful sign-in leaves the page open, and it is the page's
 * OnLogin that hides it.
 */
#include "channel/TaptapLogin.h"

#include <gtest/gtest.h>

#include "channel/ChannelPages.h"
#include "channel/SDKManager.h"
#include "PageFixture.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/TermsPages.h"
#include "startup/pages/YinsiShow.h"
#include "storage/ApplicationConst.h"

namespace {

class LoginPageTest : public PageTest {
 protected:
  LoginPageTest() {
    page = Build(BuildTaptapLogin);
    // Started after the page is built and with nobody signed in, then run until the lookup ends,
    // so that a tap on the sign-in button has a channel ready to use.
    SDKManager::I()->InitSdk();
    rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20);
  }
  // The box shows its state through the sprite on its image, so the sprite names are compared.
  bool Ticked() const { return page->_agreeToggleImage->sprite.name == page->_selectSprite.name; }
  TaptapLogin* page = nullptr;
};

TEST_F(LoginPageTest, StartsHiddenAndRegisteredWithTheVersionShown) {
  TaptapLogin* found = nullptr;
  ASSERT_TRUE(UIManager::I()->TryGetUI(found));
  EXPECT_EQ(found, page);
  EXPECT_FALSE(page->IsShowing());
  EXPECT_FALSE(page->CanvasGroup()->interactable);
  EXPECT_EQ(page->_versionText->text, ApplicationConst::AppVersion());
}

TEST_F(LoginPageTest, SignInIsPossibleOnlyWithTheBoxTicked) {
  page->ShowLoginPage();
  Settle();
  ASSERT_TRUE(page->IsShowing());
  EXPECT_FALSE(Ticked());
  EXPECT_FALSE(page->_tapLoginButton->IsInteractable());
  Tap(page->_tapLoginButton);
  // Long enough for a sign-in to finish. Checking at once would pass even if the press had started
  // one.
  Frames(10);
  EXPECT_FALSE(SDKManager::I()->Channel()->IsLogin());  // the press went nowhere

  Tap(page->_agreeProtocolButton);
  EXPECT_TRUE(Ticked());
  EXPECT_TRUE(page->_tapLoginButton->IsInteractable());
  Tap(page->_agreeProtocolButton);
  EXPECT_FALSE(Ticked());
  EXPECT_FALSE(page->_tapLoginButton->IsInteractable());

  Tap(page->_agreeProtocolButton);
  Tap(page->_tapLoginButton);
  Frames(10);
  EXPECT_TRUE(SDKManager::I()->Channel()->IsLogin());
  EXPECT_TRUE(page->IsShowing());  // the sign-in step hides it, not the page itself
  EXPECT_EQ(tips, (std::vector<std::string>{"TapTap 登录成功"}));
}

TEST_F(LoginPageTest, ACancelledSignInLeavesThePageOpenAndUsable) {
  UseStore({.signIn = LocalSignIn::Cancel});
  // The fixture has already started the SDK, so it is started again to get a channel for the store
  // just installed.
  SDKManager::I()->InitSdk();
  // A fixed number of frames, since InitingSdkSuccess may still be true from the fixture's start.
  Frames(5);
  page->ShowLoginPage();
  Settle();
  Tap(page->_agreeProtocolButton);
  Tap(page->_tapLoginButton);
  Frames(10);
  EXPECT_TRUE(log.Contains("cancel login"));
  EXPECT_TRUE(page->IsShowing());
  EXPECT_TRUE(page->_tapLoginButton->IsInteractable());
}

TEST_F(LoginPageTest, EveryShowingStartsWithAnEmptyBoxAndTheSettingFlagFollowsThePage) {
  page->ShowLoginPage();
  EXPECT_FALSE(GameState::GameSetting);  // set once the page has finished showing
  Settle();
  EXPECT_TRUE(GameState::GameSetting);
  // Ticked before hiding, so that the next showing has something to clear.
  Tap(page->_agreeProtocolButton);
  ASSERT_TRUE(Ticked());
  static_cast<void>(page->OnHide());
  Settle();
  EXPECT_FALSE(page->IsShowing());
  EXPECT_FALSE(GameState::GameSetting);
  page->ShowLoginPage();
  Settle();
  EXPECT_FALSE(Ticked());
  EXPECT_FALSE(page->_tapLoginButton->IsInteractable());
}

TEST_F(LoginPageTest, TheTermsPagesOpenOverThePageAndReturnToIt) {
  auto* agreement = Build([](engine::Node* parent) { return parent->AddChild("InfoAgree")->AddComponent<PlainPage>(); });
  auto* privacy = Build(BuildYinsiShow);
  auto* terms = Build(BuildFuwuShow);
  // Gives both terms pages an agreement page they could return to. Without one, the check that it
  // stays hidden would prove nothing.
  privacy->_infoAgree = agreement;
  terms->_infoAgree = agreement;
  page->ShowLoginPage();
  Settle();

  struct Link {
    engine::Button* button;
    TermsTextPage* opens;
  };
  // The pairs run crosswise to the button names: _fuwuPrivacy opens the page from BuildYinsiShow,
  // and _privatePrivacy the one from BuildFuwuShow.
  for (Link link : {Link{page->_fuwuPrivacy, privacy}, Link{page->_privatePrivacy, terms}}) {
    Tap(link.button);
    Settle();
    EXPECT_TRUE(link.opens->IsShowing()) << link.opens->node()->name;
    EXPECT_TRUE(page->IsShowing());
    static_cast<void>(link.opens->HideSelf());
    Settle();
    EXPECT_FALSE(link.opens->IsShowing());
    EXPECT_FALSE(agreement->IsShowing());  // back on the login page, not on the agreement page
    EXPECT_TRUE(page->IsShowing());
  }
}

// No terms page is built here, so the links find nothing to open and must leave the login page as
// it is.
TEST_F(LoginPageTest, TheLinksDoNothingWithoutTheTermsPages) {
  page->ShowLoginPage();
  Settle();
  Tap(page->_fuwuPrivacy);
  Tap(page->_privatePrivacy);
  Settle();
  EXPECT_TRUE(page->IsShowing());
}

// Calls the handlers directly, without a sign-in or a registered receiver, so only the page's own
// response is tested.
TEST_F(LoginPageTest, ReactionsToSignInEvents) {
  page->OnLoginFail();  // hidden: shows it
  Settle();
  EXPECT_TRUE(page->IsShowing());
  page->OnLogin();
  Settle();
  EXPECT_FALSE(page->IsShowing());
  page->OnLogout();
  Settle();
  EXPECT_TRUE(page->IsShowing());
  page->OnLoginFail();  // already showing: nothing
  Settle();
  EXPECT_TRUE(page->IsShowing());
}

}  // namespace
