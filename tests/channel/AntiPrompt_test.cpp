/*
 * Takes the anti-addiction prompt through refusals, a retry and quitting, with the local store SDK
 * answering checks from a scripted list of codes. The SDK manager passes each outcome to a
 * receiver, which shows the prompt on a refusal. Tapping the retry button hides the prompt, and
 * the next check starts once it is hidden.
 */
#include "channel/AntiPrompt.h"

#include <gtest/gtest.h>

#include "channel/ChannelPages.h"
#include "channel/LoginAntiPrompt.h"
#include "channel/SDKManager.h"
#include "channel/TaptapAntiPrompt.h"
#include "engine/platform/services.h"
#include "PageFixture.h"

namespace {

// Stands in for the start-up step: shows the prompt whenever the check does not pass.
struct PromptOnRefusal : IFangChenMiCallBack {
  // Must be set before a check can be refused, since the refusal handler calls straight into it.
  UIBase* prompt = nullptr;
  int passes = 0;
  void OnFangChenMiPass() override { ++passes; }
  void OnFangChenMiNotPass() override { static_cast<void>(prompt->OnShow()); }
};

class AntiPromptTest : public PageTest {
 protected:
  void Start(std::vector<int> codes) {
    UseStore({.storedSignIn = true, .antiCodes = std::move(codes)});
    prompt = Build(BuildTaptapAntiPrompt);
    receiver.prompt = prompt;
    SDKManager::I()->RegisterFcmCallBack(&receiver);
    SDKManager::I()->InitSdk();
    // The stored sign-in is looked up over later frames, and a check without a signed-in player is
    // refused before it reaches the store, so no code would be used.
    rt.TickUntil([] { return SDKManager::I()->InitingSdkSuccess; }, 20);
    SDKManager::I()->CheckFangChenMi();
    Settle();
  }
  TaptapAntiPrompt* prompt = nullptr;
  PromptOnRefusal receiver;
};

TEST_F(AntiPromptTest, CheckAgainHidesThePromptFirstAndAStillFailingCheckBringsItBack) {
  Start({1030, 1030, 500});
  ASSERT_TRUE(prompt->IsShowing());
  ASSERT_EQ(store->checksStarted(), 1);

  Tap(prompt->_reAnti);
  EXPECT_EQ(sounds, (std::vector<UISfxType>{UISfxType::ButtonClick}));
  EXPECT_EQ(store->checksStarted(), 1);  // not before the prompt is hidden
  rt.TickUntil([&] { return !prompt->IsShowing(); }, 60);
  EXPECT_EQ(store->checksStarted(), 2);
  Settle();
  EXPECT_TRUE(prompt->IsShowing());  // 1030 again

  Tap(prompt->_reAnti);
  Settle();
  EXPECT_EQ(store->checksStarted(), 3);
  EXPECT_FALSE(prompt->IsShowing());  // 500: passed, the prompt stays away
  EXPECT_EQ(receiver.passes, 1);
}

TEST_F(AntiPromptTest, CloseQuitsTheGame) {
  Start({1030});
  Tap(prompt->_closeGame);
  EXPECT_EQ(sounds, (std::vector<UISfxType>{UISfxType::PageBackEvent}));
  EXPECT_TRUE(engine::Application::quitRequested());
}

// Both pages are registered at once, so a shared registration would make one lookup return the
// wrong page or fail.
TEST_F(PageTest, TheTwoPromptsRegisterUnderTheirOwnTypes) {
  auto* taptap = Build(BuildTaptapAntiPrompt);
  auto* login = Build(BuildLoginAntiPrompt);
  TaptapAntiPrompt* foundTaptap = nullptr;
  LoginAntiPrompt* foundLogin = nullptr;
  ASSERT_TRUE(UIManager::I()->TryGetUI(foundTaptap));
  ASSERT_TRUE(UIManager::I()->TryGetUI(foundLogin));
  EXPECT_EQ(foundTaptap, taptap);
  EXPECT_EQ(foundLogin, login);
}

}  // namespace
