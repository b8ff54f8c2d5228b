// The step objects and the store-channel variant of the queue, each run on its own: the permission
// requests, the network check's loading page, the sign-in and the anti-addiction check.
#include "startup/steps/StartupSteps.h"

#include "StartupFixture.h"
#include "channel/LocalTapSdk.h"
#include "channel/TaptapAntiPrompt.h"
#include "channel/TaptapLogin.h"
#include "engine/platform/host.h"
#include "startup/InitializeQueue.h"

using namespace startuptest;

namespace {

// A host that only records what it was asked; the test answers for it.
class SilentHost final : public engine::HostImpl {
 public:
  void Call(const std::string&, const std::string&) override {}
  std::string systemLanguage() override { return "zh-CN"; }
};

// Hosts the routines under test.
class Runner : public engine::Component {};

// Runs a queue the way the driver does; `done` turns true after its last step.
engine::Routine RunQueue(InitializeQueue& queue, bool& done) {
  do {
    co_await queue.OnGetNextInitializeItem();
  } while (queue.RemainingStep() > 0);
  done = true;
}

class StepTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    engine::Prefs::SetInt("AgreeProtocol", 1);
    Launch();
    driver->node()->SetActive(false);  // its own run never starts; the test runs steps itself
    runner = rt.scenes().ActiveScene().CreateRoot("Runner")->AddComponent<Runner>();
    rt.Tick(1.0 / 60);  // the pages start (hidden) and register, as they do before the driver runs
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> out;
    for (const std::string& call : engine::Host::callLog())
      if (call.rfind("onCheck", 0) == 0) out.push_back(call);
    return out;
  }
  Runner* runner = nullptr;
};

TEST_F(StepTest, PermissionsAreAskedOneAfterTheOtherAndEarlierAnswersAreForgotten) {
  engine::Host::Install(std::make_unique<SilentHost>());
  engine::Host::ClearCallLog();
  driver->CheckReadPermission = driver->CheckLocalPermission = true;  // left from before the step
  StepCheckAndroidPermission step(driver);
  bool done = false;
  runner->StartRoutine([](StepCheckAndroidPermission& s, bool& d) -> engine::Routine {
    co_await s.StartCheck();
    d = true;
  }(step, done));
  rt.Advance(0.5);
  EXPECT_FALSE(done);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"onCheckWriteRequest"}));

  // The second answer arrives early: it still counts once the second request is made.
  engine::Host::Post("CheckSelfLocalPermissionEnd");
  rt.Tick(1.0 / 60);
  EXPECT_FALSE(done);
  EXPECT_EQ(Requests().size(), 1u);
  engine::Host::Post("CheckSelfReadPermissionEnd");
  rt.Advance(0.1);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"onCheckWriteRequest", "onCheckLocalRequest"}));
  EXPECT_TRUE(done);
}

TEST_F(StepTest, WithTheNetworkThereTheCheckShowsTheLoadingPageAndNoPrompt) {
  StepCheckNet step(driver->_netPrompt, driver->hotInitLoadPage);
  bool done = false;
  runner->StartRoutine([](StepCheckNet& s, bool& d) -> engine::Routine {
    co_await s.StartCheckNet();
    d = true;
  }(step, done));
  ASSERT_TRUE(Until([&] { return done; }));
  EXPECT_TRUE(Shown(driver->hotInitLoadPage));
  EXPECT_FALSE(driver->_netPrompt->IsShowing());
}

class TaptapQueueTest : public StepTest {
 protected:
  void UseStore(const char* settings) {
    LocalTapSdkSettings s;
    ASSERT_EQ(LocalTapSdkSettings::Parse(settings, s), "");
    tapsdk::Install(std::make_unique<LocalTapSdk>(s));
    queue = std::make_unique<TaptapInitialize>(driver);
    EXPECT_EQ(queue->RemainingStep(), 12);
    runner->StartRoutine(RunQueue(*queue, done));
  }
  std::unique_ptr<TaptapInitialize> queue;
  bool done = false;
};

TEST_F(TaptapQueueTest, AStoredSignInSkipsTheLoginPage) {
  EXPECT_EQ(DefaultInitialize(driver).RemainingStep(), 10);
  UseStore("stored=1");
  bool loginShown = false;
  ASSERT_TRUE(Until([&] {
    loginShown = loginShown || driver->taptapLoginUi->IsShowing();
    return done;
  }));
  EXPECT_FALSE(loginShown);
  EXPECT_TRUE(StepCheckTaptapAnti::antiIsPass());
  EXPECT_NE(rt.scenes().GetSceneByName("Gaming"), nullptr);
}

TEST_F(TaptapQueueTest, ASignInOnTheLoginPageThenAFailedCheckAndARetryThatPasses) {
  UseStore("stored=0,anti=1030/500");
  TaptapLogin* login = driver->taptapLoginUi;
  ASSERT_TRUE(Until([&] { return Shown(login); }));
  EXPECT_EQ(driver->hotInitLoadPage->_downPrompt->text, StartInitSequence::kAntiCheckPrompt);
  TapButton(login->_agreeProtocolButton);
  TapButton(login->_tapLoginButton);
  TaptapAntiPrompt* anti = driver->_taptapAntiPrompt;
  ASSERT_TRUE(Until([&] { return Shown(anti); }));  // the first check did not pass
  EXPECT_FALSE(login->IsShowing());
  rt.Advance(2);
  EXPECT_FALSE(done);
  EXPECT_EQ(rt.scenes().GetSceneByName("Gaming"), nullptr);
  TapButton(anti->_reAnti);
  ASSERT_TRUE(Until([&] { return done; }));
  EXPECT_FALSE(anti->IsShowing());
  EXPECT_NE(rt.scenes().GetSceneByName("Gaming"), nullptr);
}

}  // namespace
