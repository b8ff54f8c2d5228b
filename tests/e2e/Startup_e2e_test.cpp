// Launches as a player meets them, through the start-up scene into the game scene: a first launch
// through the agreement to the home screen and a whole voyage, a second launch that does not ask
// again, a launch without network that waits for a retry, a launch with a broken data bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "GameHarness.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "startup/InitLoadPage.h"
#include "startup/NetPrompt.h"
#include "startup/StartInitSequence.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/InfoAgree.h"
#include "startup/pages/YinsiShow.h"
#include "support/CleanStateTest.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

class StartupEndToEnd : public test_support::CleanStateTest {
 protected:
  StartupEndToEnd() {
    engine::DebugLog::SetEcho(false);
    folder = std::filesystem::temp_directory_path() / ("voyage-e2e-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "saves");
  }
  ~StartupEndToEnd() override { std::filesystem::remove_all(folder); }

  HarnessOptions Options() const {
    HarnessOptions options;
    options.throughStartup = true;
    options.dataDir = (folder / "saves").string();
    return options;
  }
  static bool Shown(UIBase* page) { return page->IsShowing() && page->CanvasGroup()->alpha >= 1; }

  std::filesystem::path folder;
};

TEST_F(StartupEndToEnd, AFirstLaunchThroughTheAgreementToAVoyageThenASecondLaunchThatDoesNotAsk) {
  GameHarness game(Options());
  InfoAgree* agreement = game.startup()->_infoAgree;
  ASSERT_TRUE(game.TickUntil([&] { return Shown(agreement); }));
  EXPECT_EQ(game.FindObject<GameController>(), nullptr);  // no game scene before the agreement
  ASSERT_TRUE(game.Click(agreement->_agree->node()));
  ASSERT_TRUE(game.StartupFinished()) << "the start-up stopped with " << game.startup()->queue()->RemainingStep()
                                      << " steps left";
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(game.ScreenShown(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("AgreeProtocol", 0), 1);

  rules::CarefulPolicy policy;  // the home screen takes taps: nothing of the start-up covers it
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;
  EXPECT_EQ(game.ScreenShown(), 3);

  game.Relaunch();
  bool asked = false;
  ASSERT_TRUE(game.TickUntil([&] {
    asked = asked || game.startup()->_infoAgree->IsShowing();
    return game.startup()->finished();
  }));
  EXPECT_FALSE(asked);
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(game.ScreenShown(), 0);
}

// Esc on a text page does what its close button does: during the start-up back to the agreement's
// question, in the game back to the settings panel (which a second Esc closes).
TEST_F(StartupEndToEnd, EscClosesThePrivacyAndTermsPagesAsTheirCloseButtonsDo) {
  GameHarness game(Options());
  InfoAgree* agreement = game.startup()->_infoAgree;
  ASSERT_TRUE(game.TickUntil([&] { return Shown(agreement); }));
  struct Link {
    engine::Button* link;
    TermsTextPage* page;
  };
  for (const Link& link : {Link{agreement->_yinsi, agreement->yinsiShow}, Link{agreement->_fuwu, agreement->_fuwuShow}}) {
    SCOPED_TRACE(link.page->node()->name);
    ASSERT_TRUE(game.Click(link.link->node()));
    ASSERT_TRUE(game.TickUntil([&] { return Shown(link.page) && !agreement->IsShowing(); }, 5));
    engine::Keyboard::Press(engine::Key::Down);  // a long text scrolls by keys
    game.Advance(0.2);
    const engine::ScrollRect* scroll = link.page->_scrollRect;
    if (scroll->content->rect().rect().height > scroll->node()->rect().rect().height) {
      EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    }
    engine::Keyboard::Press(engine::Key::Escape);
    ASSERT_TRUE(game.TickUntil([&] { return Shown(agreement); }, 5)) << "asked again, as after the close button";
    EXPECT_FALSE(link.page->IsShowing());
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Prefs::GetInt("AgreeProtocol", 0), 0);
  }

  ASSERT_TRUE(game.Click(agreement->_agree->node()));
  ASSERT_TRUE(game.StartupFinished());
  ASSERT_TRUE(game.Settle());
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Settings"));
  game.Advance(1);
  ASSERT_TRUE(game.Click("Overlays/SettingsPanel/Box/Privacy"));
  game.Advance(1);
  ASSERT_TRUE(Shown(agreement->yinsiShow));
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(1);
  EXPECT_FALSE(agreement->yinsiShow->IsShowing());
  EXPECT_FALSE(agreement->IsShowing()) << "from the settings, no question";
  EXPECT_TRUE(game.Shown("Overlays/SettingsPanel")) << "one Esc, one page";
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(1);
  EXPECT_FALSE(game.Shown("Overlays/SettingsPanel"));
  EXPECT_FALSE(engine::Application::quitRequested());
}

// Before the game scene and its keys exist, the keyboard alone gets a new player through: the
// arrows and Enter reach the agreement's links and buttons, and Enter retries the network check.
TEST_F(StartupEndToEnd, TheAgreementAndTheNetworkPromptAnswerTheKeyboardBeforeTheGameSceneExists) {
  HarnessOptions options = Options();
  options.network = engine::NetworkReachability::NotReachable;
  GameHarness game(options);
  InfoAgree* agreement = game.startup()->_infoAgree;
  ASSERT_TRUE(game.TickUntil([&] { return Shown(agreement); }));
  engine::Keyboard::Press(engine::Key::Up);  // the ring shows on the accept button,
  engine::Keyboard::Press(engine::Key::Up);  // then goes up to a link
  engine::Keyboard::Press(engine::Key::Enter);
  ASSERT_TRUE(game.TickUntil([&] { return Shown(agreement->yinsiShow) || Shown(agreement->_fuwuShow); }, 5));
  engine::Keyboard::Press(engine::Key::Escape);
  ASSERT_TRUE(game.TickUntil([&] { return Shown(agreement); }, 5));
  EXPECT_EQ(engine::Prefs::GetInt("AgreeProtocol", 0), 0);

  engine::Keyboard::Press(engine::Key::Down);  // back to the accept button; Space presses a focused one
  engine::Keyboard::Press(engine::Key::Space);
  NetPrompt* prompt = game.startup()->_netPrompt;
  ASSERT_TRUE(game.TickUntil([&] { return Shown(prompt); }));
  EXPECT_EQ(engine::Prefs::GetInt("AgreeProtocol", 0), 1);
  EXPECT_FALSE(engine::Application::quitRequested());

  engine::Network::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::Keyboard::Press(engine::Key::Enter);  // nothing focused on this page: the retry button
  ASSERT_TRUE(game.StartupFinished());
  EXPECT_NE(game.FindObject<GameController>(), nullptr);
}

TEST_F(StartupEndToEnd, WithoutNetworkTheGameWaitsUntilItIsBackAndRetryIsPressed) {
  HarnessOptions options = Options();
  options.network = engine::NetworkReachability::NotReachable;
  {
    GameHarness first(Options());  // accept the terms once, so this launch goes straight on
    ASSERT_TRUE(first.TickUntil([&] { return Shown(first.startup()->_infoAgree); }));
    ASSERT_TRUE(first.Click(first.startup()->_infoAgree->_agree->node()));
    ASSERT_TRUE(first.StartupFinished());
  }
  GameHarness game(options);
  NetPrompt* prompt = game.startup()->_netPrompt;
  ASSERT_TRUE(game.TickUntil([&] { return Shown(prompt); }));
  ASSERT_TRUE(game.Click(prompt->_reCheckButton->node()));
  game.Advance(3);
  EXPECT_TRUE(Shown(prompt));
  EXPECT_EQ(game.FindObject<GameController>(), nullptr);

  engine::Network::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  game.Advance(1);
  EXPECT_TRUE(Shown(prompt));  // the game only looks again when asked to
  ASSERT_TRUE(game.Click(prompt->_reCheckButton->node()));
  ASSERT_TRUE(game.StartupFinished());
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(game.ScreenShown(), 0);
}

TEST_F(StartupEndToEnd, ABrokenBundleStopsOnTheFailureNoticeAndLeavesTheSavesAlone) {
  {
    GameHarness first(Options());  // a player with a voyage behind them
    ASSERT_TRUE(first.TickUntil([&] { return Shown(first.startup()->_infoAgree); }));
    ASSERT_TRUE(first.Click(first.startup()->_infoAgree->_agree->node()));
    ASSERT_TRUE(first.StartupFinished());
    rules::CarefulPolicy policy;
    ASSERT_TRUE(first.PlayVoyage(policy)) << first.stuck;
  }
  std::filesystem::create_directories(folder / "broken");
  std::ofstream(folder / "broken" / "data.assetbundle") << "PK but not really";
  HarnessOptions options = Options();
  options.assetsDir = (folder / "broken").string();
  GameHarness game(options);  // the store is open, nothing has run yet
  const std::string progression = engine::Prefs::GetString("Playing", "");
  const int dayStamp = engine::Prefs::GetInt("timeData", 0);
  InitLoadPage* loading = game.startup()->hotInitLoadPage;
  ASSERT_TRUE(game.TickUntil([&] { return loading->_failGo->activeInHierarchy(); }));
  EXPECT_EQ(loading->_downPrompt->text, "数据加载失败");
  EXPECT_NE(loading->_failReason->text.find("data.assetbundle"), std::string::npos);
  EXPECT_EQ(engine::Application::exitCode(), StartInitSequence::kDataLoadFailedExitCode);
  game.Advance(5);
  EXPECT_FALSE(game.startup()->finished());
  EXPECT_FALSE(progression.empty());
  EXPECT_EQ(engine::Prefs::GetString("Playing", ""), progression);
  EXPECT_EQ(engine::Prefs::GetInt("timeData", 0), dayStamp);
  ASSERT_TRUE(game.Click(loading->_failQuit->node()));
  EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
