// The loading page's formats and loader, the logo chain, and the network tool.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/graphic.h"
#include "startup/InitLoadPage.h"
#include "startup/LogoShow.h"
#include "startup/NetworkTool.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services.h"
#include "startup/StartupLayouts.h"
#include "support/CleanStateTest.h"
#include "ui/tools/GameState.h"

namespace {

// The unit changes at each power of 1024 and only scaled values get two decimals: 1023 stays
// "1023B", 1024 becomes "1.00Kb", and 1536 / 1024 gives "1.50Kb". Zero and negative sizes stay in
// bytes.
TEST(GetFileSize, BytesThenTwoDecimalsPerUnit) {
  struct Case {
    std::int64_t size;
    const char* text;
  };
  for (const Case& c : {Case{0, "0B"}, Case{-5, "-5B"}, Case{1023, "1023B"}, Case{1024, "1.00Kb"}, Case{1536, "1.50Kb"},
                        Case{1048576, "1.00Mb"}, Case{1073741824, "1.00G"}, Case{1099511627776, "1.00T"},
                        Case{5 * 1099511627776, "5.00T"}})
    EXPECT_EQ(InitLoadPage::GetFileSize(c.size), c.text) << c.size;
}

class LoadingPageTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    engine::Prefs::UseMemory();
    engine::BuildScope scope;
    engine::Node* canvas = rt.scenes().ActiveScene().CreateRoot("Canvas");
    canvas->rect().Stretch();
    page = BuildInitLoadPage(canvas);
  }
  engine::Runtime rt;
  InitLoadPage* page = nullptr;
};

TEST_F(LoadingPageTest, ProgressReportsShowTheAmountsAndSurviveAnEmptyBar) {
  rt.Tick(1.0 / 60);
  EXPECT_FALSE(page->_downProcessGo->activeSelf());
  // The total is estimated from the fraction and the amount done: 1536 bytes at 0.5 means 3072 in
  // all, hence "3.00Kb". This first report also makes the hidden bar visible.
  page->DownCallBack(0.5f, 1536);
  EXPECT_TRUE(page->_downProcessGo->activeSelf());
  EXPECT_FLOAT_EQ(page->_downProcessBar->fillAmount, 0.5f);
  EXPECT_EQ(page->_downProcess->text, "1.50Kb / 3.00Kb");
  page->DownCallBack(0, 0);  // nothing yet: no total to estimate, and no division by zero
  EXPECT_EQ(page->_downProcess->text, "0B / 0B");
  // The fraction has to be clamped before the total is worked out: 2048 / 1 gives 2.00Kb, while
  // 2048 / 3 would show a total smaller than the amount already loaded.
  page->DownCallBack(3, 2048);  // clamped to a full bar
  EXPECT_EQ(page->_downProcess->text, "2.00Kb / 2.00Kb");
  page->HideDownProcess();
  EXPECT_FALSE(page->_downProcessGo->activeSelf());
}

TEST_F(LoadingPageTest, TheLoaderEmptiesRefillsAndStopsWithThePage) {
  rt.Tick(1.0 / 60);
  (void)page->OnShow();
  rt.Advance(1);
  page->StartCheckNetOrUpdate();
  // Two loops running at once would both drive the same image, so the running count below must
  // stay at one.
  page->StartCheckNetOrUpdate();  // a second call starts nothing
  EXPECT_EQ(page->runningRoutines(), 1u);
  engine::Image* loader = page->_loading;
  EXPECT_FALSE(loader->fillClockwise);
  // One emptying takes about a second, so half a second leaves about half the ring. The tolerance
  // of 0.05 allows for about three frames at 60 per second.
  rt.Advance(0.5);
  EXPECT_NEAR(loader->fillAmount, 0.5f, 0.05f);  // emptying, counter-clockwise
  // 1.1 seconds have now passed: the ring was empty at about 1.0 and has refilled for about 0.1,
  // which is why the fill is still below 0.3.
  rt.Advance(0.6);
  EXPECT_TRUE(loader->fillClockwise);  // turned at the bottom and fills again
  EXPECT_LT(loader->fillAmount, 0.3f);
  (void)page->OnHide();
  rt.Advance(1);
  EXPECT_FALSE(page->IsRotating());
}

class LogoTest : public test_support::CleanStateTest {
 protected:
  // Builds a logo without starting it; each test starts Show() itself. The curve's keys are {time
  // in seconds, alpha} pairs, and a chain is made by setting _next afterwards.
  LogoShow* Logo(AlphaCurve curve) {
    engine::BuildScope scope;
    engine::Node* n = rt.scenes().ActiveScene().CreateRoot("Logo");
    auto* logo = n->AddComponent<LogoShow>();
    logo->_canvas = n->AddComponent<engine::CanvasGroup>();
    logo->_alphaCurve = std::move(curve);
    return logo;
  }
  engine::Runtime rt;
};

TEST_F(LogoTest, AZeroLengthCurveSetsTheAlphaOnceAndEndsAfterOneFrame) {
  LogoShow* logo = Logo({{{0, 0.4f}}});
  GameState::PlayLogoEnd = false;
  // StartRoutine runs Show() up to its first wait before returning, so the alpha is already set
  // here without a tick, while the end flag needs one more frame.
  logo->StartRoutine(logo->Show());
  EXPECT_FLOAT_EQ(logo->_canvas->alpha, 0.4f);
  EXPECT_FALSE(GameState::PlayLogoEnd);
  rt.Tick(1.0 / 60);
  EXPECT_TRUE(GameState::PlayLogoEnd);
}

// A logo holding its alpha lets the window sleep to the hold's end (no frame-by-frame wait), and
// its fade after the hold is drawn frame by frame from where the hold ended.
TEST_F(LogoTest, AHoldLetsTheWindowSleepUntilItsEnd) {
  rt.Tick(1.0 / 60);
  LogoShow* logo = Logo({{{0, 1}, {0.4f, 1}, {0.5f, 0}}});
  GameState::PlayLogoEnd = false;
  logo->StartRoutine(logo->Show());
  rt.Tick(1.0 / 60);
  // One frame of the 0.4 second hold is used up, so about 0.383 seconds of quiet remain.
  const double sleep = rt.QuietSeconds();
  EXPECT_NEAR(sleep, 0.4 - 1.0 / 60, 1e-6);
  // A single long tick lands exactly on the key at 0.4, where the alpha is still 1 and the fade is
  // about to begin.
  rt.Tick(sleep);  // the window slept through the rest of it
  EXPECT_FLOAT_EQ(logo->_canvas->alpha, 1);
  EXPECT_EQ(rt.QuietSeconds(), 0) << "the fade goes frame by frame";
  rt.Tick(1.0 / 60);
  // The fade runs from 1 to 0 in 0.1 seconds, so one frame takes off about 0.167 and leaves about
  // 0.833. Counting the slept time as part of the fade would give a lower value.
  EXPECT_NEAR(logo->_canvas->alpha, 1 - (1.0f / 60) / 0.1f, 1e-3) << "one frame into the fade";
  rt.Advance(0.2);
  EXPECT_TRUE(GameState::PlayLogoEnd);
}

TEST_F(LogoTest, TwoChainedLogosHoldTheFlagDownUntilTheSecondHasEnded) {
  LogoShow* first = Logo({{{0, 0}, {0.5f, 1}, {1, 0}}});
  LogoShow* second = Logo({{{0, 1}, {1, 0}}});
  first->_next = second;
  GameState::PlayLogoEnd = true;  // left over from somewhere: the chain holds it down
  // Show() must clear the stale flag before its first wait; otherwise the loop below would end at
  // once with zero frames counted.
  first->StartRoutine(first->Show());
  int framesDown = 0;
  while (!GameState::PlayLogoEnd && framesDown < 600) {
    rt.Tick(1.0 / 60);
    ++framesDown;
  }
  EXPECT_NEAR(framesDown, 120, 2);  // one second each
  // The first logo falls by 2 per second in its second half, so one frame before its end the alpha
  // is about 0.033: above zero, yet under 0.1.
  EXPECT_GT(first->_canvas->alpha, 0);   // each keeps the alpha of its last frame
  EXPECT_LT(first->_canvas->alpha, 0.1f);
  EXPECT_LT(second->_canvas->alpha, 0.1f);
}

// Frames until the chain is done when `input` is given on the 10th frame.
int FramesToChainEnd(LogoShow* first, bool skippable, const std::function<void()>& input) {
  first->SetChainSkippable(skippable);
  GameState::PlayLogoEnd = false;
  first->StartRoutine(first->Show());
  int frames = 0;
  while (!GameState::PlayLogoEnd && frames < 600) {
    // The input comes before the tick of the same frame, so a skip that works at once returns 10.
    // A result of 600 means the chain never ended.
    if (++frames == 10) input();
    engine::Runtime::Current().Tick(1.0 / 60);
  }
  return frames;
}

TEST_F(LogoTest, ATapOrAKeySkipsTheWholeChainOnlyWhenItIsSkippable) {
  const std::pair<const char*, std::function<void()>> inputs[] = {
      {"tap", [] { engine::EventSystem::Tap({540, 960}); }},
      {"key", [] { engine::Keyboard::Press(engine::Key::Other); }},
  };
  engine::UiSystem::Install(rt);  // taps reach the pointer state as in a game
  // Counted after the UI system is installed and before any logo runs, so whatever differs at the
  // end was left behind by the logos.
  const size_t listeners = engine::Keyboard::onKeyDown().count();
  for (const auto& [name, input] : inputs) {
    LogoShow* first = Logo({{{0, 0}, {1, 0}}});
    first->_next = Logo({{{0, 0}, {1, 0}}});
    // Skipping only the first logo would still play the second for its full second, giving about
    // 70 frames instead of 10.
    EXPECT_EQ(FramesToChainEnd(first, true, input), 10) << name;
    LogoShow* again = Logo({{{0, 0}, {1, 0}}});
    again->_next = Logo({{{0, 0}, {1, 0}}});
    EXPECT_NEAR(FramesToChainEnd(again, false, input), 120, 2) << name << ": a first launch plays them through";
  }
  EXPECT_EQ(engine::Keyboard::onKeyDown().count(), listeners) << "the logos stop listening when they end";
}

TEST(AlphaCurve, StraightLinesBetweenKeysAndFlatOutside) {
  const AlphaCurve curve{{{0.5f, 0.2f}, {1, 1}, {2, 0}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.2f);
  // Halfway between the keys at 0.5 and 1: 0.2 + 0.5 * 0.8 = 0.6.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.6f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 0);
  EXPECT_FLOAT_EQ(curve.LastKeyTime(), 2);
  EXPECT_FLOAT_EQ(AlphaCurve{}.LastKeyTime(), 0);
}

TEST(AlphaCurve, HeldUntilTheCurveLeavesTheValue) {
  constexpr float kForever = std::numeric_limits<float>::infinity();
  // HeldUntil gives the time up to which the value at t stays the same. Neighbouring flat
  // stretches count as one, so 0.2 holds until 0.7 across the key at 0.5. On a slope the answer is
  // t itself, and from the last key on it is infinity.
  const AlphaCurve hold{{{0, 0}, {0.2f, 1}, {0.5f, 1}, {0.7f, 1}, {1, 0}}};
  struct Case {
    // Held by reference, so the curves must be named locals that outlive the loop.
    const AlphaCurve& curve;
    float t, until;
  };
  // Before the first key the value is already flat at 0.2, so the hold that starts at 0 runs on
  // through the key at 0.5 to 1.
  const AlphaCurve flatStart{{{0.5f, 0.2f}, {1, 0.2f}, {2, 0}}};
  const AlphaCurve none;
  for (const Case& c : {Case{hold, 0, 0}, Case{hold, 0.1f, 0.1f}, Case{hold, 0.2f, 0.7f}, Case{hold, 0.6f, 0.7f},
                        Case{hold, 0.8f, 0.8f}, Case{hold, 1, kForever}, Case{hold, 5, kForever},
                        Case{flatStart, 0, 1}, Case{flatStart, 0.7f, 1}, Case{none, 0, kForever}})
    EXPECT_FLOAT_EQ(c.curve.HeldUntil(c.t), c.until) << c.t;
}

}  // namespace

namespace {

// A listening socket on the loopback interface; its port refuses connections once it is closed.
struct LocalListener {
  // The zeroed address leaves the port at 0, so the system picks a free one at bind and
  // getsockname reads it back. Nothing calls accept: once listen is active, the system completes
  // incoming connections by itself.
  LocalListener() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd, 1);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  void Close() {
    if (fd >= 0) close(fd);
    // Marks the socket as closed, so the destructor does not close the same number again after a
    // test has called Close().
    fd = -1;
  }
  ~LocalListener() { Close(); }
  int fd = -1;
  int port = 0;
};

using NetworkToolTest = test_support::CleanStateTest;

TEST_F(NetworkToolTest, AConnectionThatAnswersCountsAndARefusedOneIsLogged) {
  engine::LogCapture log;
  LocalListener listener;
  NetworkTool::PingHost = "127.0.0.1";
  NetworkTool::PingPort = listener.port;
  EXPECT_TRUE(NetworkTool::CheckIsConnectNet());
  listener.Close();
  EXPECT_FALSE(NetworkTool::CheckIsConnectNet());
  // The .invalid ending is reserved and never resolves, so this fails at the name lookup rather
  // than at the connection.
  NetworkTool::PingHost = "no-such-host.invalid";
  EXPECT_FALSE(NetworkTool::CheckIsConnectNet());
  // Three checks but two lines: the successful one logs nothing, and the refused connection and
  // the failed lookup log one each.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].rfind("net connect error ", 0), 0u) << log.lines()[0];
}

TEST_F(NetworkToolTest, ReachabilityMapsToTheGamesNetState) {
  using engine::NetworkReachability;
  for (auto [reach, state] : {std::pair{NetworkReachability::NotReachable, NetState::None},
                              std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, NetState::Mobile},
                              std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, NetState::WifiOrLine}}) {
    // CheckNetState follows the reachability set here and needs no listener, unlike
    // CheckIsConnectNet, which tries a connection.
    engine::Network::Set(reach);
    EXPECT_EQ(NetworkTool::CheckNetState(), state);
  }
}

}  // namespace
