// Pictures of every start-up page as the player meets them, rendered offscreen into
// build/screenshots/, with a check that each is the page it claims to be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/CleanStateTest.h"
#include "support/SceneDriver.h"
#include "support/StartupLaunch.h"
#include "audio/GameSet.h"
#include "audio/设置界面.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "startup/InitLoadPage.h"
#include "startup/LogoShow.h"
#include "startup/NetPrompt.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/InfoAgree.h"
#include "startup/pages/YinsiShow.h"

namespace {

using engine::Prefs;

class StartupScreenshots : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    engine::DebugLog::SetEcho(false);
    Prefs::UseMemory();
    backend.Attach(rt);
  }
  void Launch(test_support::LaunchOptions options = {}) { driver = test_support::LaunchThroughStartup(rt, options); }
  bool Until(const std::function<bool()>& pred) { return rt.TickUntil(pred, 3600); }
  static bool Shown(UIBase* page) { return page->IsShowing() && page->CanvasGroup()->alpha >= 1; }
  void Tap(engine::Button* button) { test_support::Tap(rt, button->node()); }
  // Renders and writes build/screenshots/startup_<name>.png.
  void Shoot(const std::string& name) {
    backend.Render();
    backend.SaveScreenshot(std::string(SCREENSHOT_DIR) + "/startup_" + name + ".png");
  }
  // The colour under a node's centre, as 0xRRGGBB.
  std::uint32_t ColourAt(engine::Node* node) {
    const engine::Vec2 p = backend.CanvasToPixel(node->rect().WorldRect().center());
    return backend.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
  }
  std::uint32_t ColourAt(engine::Vec2 canvas) {
    const engine::Vec2 p = backend.CanvasToPixel(canvas);
    return backend.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
  }
  // The home screen's settings button (found by its label, as a player finds it), or none.
  engine::Button* HomeSettingsButton() {
    for (auto& scene : rt.scenes().loaded())
      for (auto& root : scene->roots()) {
        std::vector<engine::Text*> labels;
        root->GetComponentsInChildren(labels);
        for (engine::Text* label : labels)
          if (label->text == "设置" && label->node()->parent())
            if (auto* button = label->node()->parent()->GetComponent<engine::Button>()) return button;
      }
    return nullptr;
  }
  static int Brightness(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

  engine::Runtime rt;
  // Declared after rt, so it is destroyed first, while the runtime it is attached to still exists.
  engine::OffscreenBackend backend{540, 960};
  StartInitSequence* driver = nullptr;
};

TEST_F(StartupScreenshots, AgreementTermsAndPrivacyOfAFirstLaunch) {
  Launch();
  InfoAgree* agreement = driver->_infoAgree;
  ASSERT_TRUE(Until([&] { return Shown(agreement); }));
  Shoot("agreement");
  EXPECT_GT(Brightness(ColourAt(agreement->node()->Find("Bg/Panel"))), 500) << "the parchment panel";

  Tap(agreement->_fuwu);
  FuwuShow* terms = agreement->_fuwuShow;
  ASSERT_TRUE(Until([&] { return Shown(terms); }));
  Shoot("terms_page1");
  Tap(terms->_two);
  // The terms page is already open, so switching its text needs one frame and no wait for a fade.
  rt.Tick(1.0 / 60);
  Shoot("terms_page2");
  EXPECT_EQ(terms->_twoText->color, terms->_select);
  // The agreement has to be back at full alpha before its privacy button can be tapped.
  Tap(terms->_close);
  ASSERT_TRUE(Until([&] { return Shown(agreement); }));

  Tap(agreement->_yinsi);
  ASSERT_TRUE(Until([&] { return Shown(agreement->yinsiShow); }));
  Shoot("privacy");
  EXPECT_NE(agreement->yinsiShow->_context->text.find("不会把任何数据发送出你的设备"), std::string::npos);
}

TEST_F(StartupScreenshots, LogosLoadingPageAndTheHomeScreenAfterIt) {
  // With the agreement already accepted, the launch goes on to the logos without waiting for a
  // tap.
  Prefs::SetInt("AgreeProtocol", 1);
  Launch();
  LogoShow* studio = driver->FirstShowLogo();
  ASSERT_TRUE(Until([&] { return studio->_canvas->alpha >= 1; }));
  Shoot("logo_studio");
  LogoShow* title = studio->_next;
  ASSERT_TRUE(Until([&] { return title->_canvas->alpha >= 1; }));
  Shoot("logo_title");
  InitLoadPage* loading = driver->hotInitLoadPage;
  // The prompt is compared too, because the loading page shows different texts during start-up and
  // the picture is meant for the scene load.
  ASSERT_TRUE(Until([&] { return Shown(loading) && loading->_downPrompt->text == StartInitSequence::kSceneLoadPrompt; }));
  Shoot("loading");
  ASSERT_TRUE(Until([&] { return driver->finished(); }));
  // Gives the loading page time to leave after the driver finishes; the last check relies on it.
  rt.Advance(0.5);
  Shoot("home_after_startup");
  EXPECT_FALSE(loading->IsShowing());
}

// From the title card to the loading page the player sees one title and one health advisory, in
// one place (the page fades in over the card, which stays at full strength beneath it: no dip to
// the backdrop), and the page's prompt line from its first frame. Once the page covers the
// screen, the logos leave it.
TEST_F(StartupScreenshots, TheTitleCardHandsOverToTheLoadingPageWithOneTitle) {
  Prefs::SetInt("AgreeProtocol", 1);
  Launch();
  LogoShow* title = driver->FirstShowLogo()->_next;
  InitLoadPage* loading = driver->hotInitLoadPage;
  for (const char* path : {"Bg/Name", "Bg/Health"}) {
    auto* onCard = title->node()->Find(path)->GetComponent<engine::Text>();
    auto* onPage = loading->node()->Find(path)->GetComponent<engine::Text>();
    EXPECT_EQ(onCard->text, onPage->text) << path;
    EXPECT_EQ(onCard->node()->rect().WorldRect(), onPage->node()->rect().WorldRect()) << path;
    EXPECT_EQ(onCard->fontSize, onPage->fontSize) << path;
  }
  ASSERT_TRUE(Until([&] { return title->_canvas->alpha >= 1; }));
  bool shot = false;
  for (int frame = 0; frame < 600 && !Shown(loading); ++frame) {
    rt.Tick(1.0 / 60);
    const float page = loading->node()->activeInHierarchy() ? loading->CanvasGroup()->alpha : 0;
    if (page <= 0) continue;
    EXPECT_FALSE(loading->_downPrompt->text.empty()) << "frame " << frame << ": the prompt line shows with the page";
    EXPECT_TRUE(title->node()->activeInHierarchy() && title->_canvas->alpha >= 1)
        << "frame " << frame << ": the card stays whole under the fading page";
    if (!shot && page > 0.4f) {
      Shoot("loading_fading_in");
      shot = true;
    }
  }
  EXPECT_TRUE(shot);
  EXPECT_TRUE(Shown(loading));
  rt.Tick(1.0 / 60);
  for (LogoShow* logo = driver->FirstShowLogo(); logo; logo = logo->_next)
    EXPECT_FALSE(logo->node()->activeSelf()) << logo->node()->name << " is covered: not drawn any more";
}

// The start-up hands the screen over as the loading page starts to fade out: a tap on the home
// screen from then on is the home's, not the fading page's; before it, the page takes every tap.
TEST_F(StartupScreenshots, TheHomeTakesATapWhileTheLoadingPageFadesOut) {
  Prefs::SetInt("AgreeProtocol", 1);
  Launch();
  InitLoadPage* loading = driver->hotInitLoadPage;
  ASSERT_TRUE(Until([&] { return rt.scenes().GetSceneByName("Gaming") && HomeSettingsButton(); }));
  ASSERT_FALSE(driver->handedOver());
  Tap(HomeSettingsButton());  // the loading page still covers the home: the tap is the page's
  const auto settingsOpen = [&] {
    设置界面* settings = rt.scenes().FindObjectOfType<设置界面>();
    return settings && settings->node()->activeInHierarchy();
  };
  ASSERT_TRUE(Until([&] { return driver->handedOver(); }));
  EXPECT_FALSE(settingsOpen()) << "a tap before the hand-over reached the home";

  Shoot("loading_fading_out");
  Tap(HomeSettingsButton());
  EXPECT_TRUE(loading->IsShowing() && loading->CanvasGroup()->alpha > 0.3f) << "the tap came during the fade";
  EXPECT_FALSE(driver->finished());
  rt.Advance(1);
  EXPECT_TRUE(driver->finished());
  EXPECT_TRUE(settingsOpen()) << "the home's settings button took the tap";
}

// As the loading page fades out over the home screen its big title goes well before the page, so
// the home's own, smaller title is never shown beside it.
TEST_F(StartupScreenshots, TheLoadingPagesTitleLeavesBeforeThePageFadesOverTheHome) {
  Prefs::SetInt("AgreeProtocol", 1);
  Launch();
  InitLoadPage* loading = driver->hotInitLoadPage;
  ASSERT_TRUE(Until([&] { return driver->handedOver(); }));
  ASSERT_TRUE(Until([&] { return loading->_title->color.a <= 0 || !loading->IsShowing(); }));
  EXPECT_TRUE(loading->IsShowing());
  EXPECT_GT(loading->CanvasGroup()->alpha, 0.4f) << "the title went no sooner than the page";
  Shoot("loading_fading_out_title_gone");
}

TEST_F(StartupScreenshots, NoNetworkPromptOverTheLoadingPage) {
  Prefs::SetInt("AgreeProtocol", 1);
  test_support::LaunchOptions offline;
  offline.network = engine::NetworkReachability::NotReachable;
  Launch(offline);
  ASSERT_TRUE(Until([&] { return Shown(driver->_netPrompt); }));
  Shoot("no_network");
  EXPECT_GT(Brightness(ColourAt(driver->_netPrompt->_reCheckButton->node())), 300) << "the accent retry button";
}

TEST_F(StartupScreenshots, DataFailureNotice) {
  const auto folder = std::filesystem::temp_directory_path() / ("voyage-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "data.assetbundle") << "not a zip archive";
  Prefs::SetInt("AgreeProtocol", 1);
  test_support::LaunchOptions broken;
  broken.streamingDir = folder.string();
  Launch(broken);
  InitLoadPage* loading = driver->hotInitLoadPage;
  ASSERT_TRUE(Until([&] { return loading->_failGo->activeInHierarchy(); }));
  rt.Advance(0.5);
  Shoot("data_failure");
  std::filesystem::remove_all(folder);
  // Near the notice's left edge, clear of its text (the reason's length moves the lines).
  const engine::Rect notice = loading->_failGo->rect().WorldRect();
  EXPECT_GT(Brightness(ColourAt(engine::Vec2{notice.x + 40, notice.y + notice.height / 2})), 500) << "the notice's parchment";
}

TEST_F(StartupScreenshots, TermsPageOverTheGameScenesSettingsPanel) {
  Prefs::SetInt("AgreeProtocol", 1);
  Launch();
  ASSERT_TRUE(Until([&] { return driver->finished(); }));
  engine::Button* open = HomeSettingsButton();
  ASSERT_NE(open, nullptr);
  Tap(open);
  rt.Advance(1);
  设置界面* settings = rt.scenes().FindObjectOfType<设置界面>();
  GameSet* buttons = rt.scenes().FindObjectOfType<GameSet>();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(buttons, nullptr);
  Shoot("settings_before_terms");
  Tap(buttons->_userPrivacyButton);
  FuwuShow* terms = driver->_infoAgree->_fuwuShow;
  ASSERT_TRUE(Until([&] { return Shown(terms); }));
  Shoot("terms_over_settings");
  // The terms' close button takes the tap, not the settings panel beneath it.
  Tap(terms->_close);
  ASSERT_TRUE(Until([&] { return !terms->IsShowing(); }));
  rt.Advance(1);
  EXPECT_TRUE(settings->node()->activeInHierarchy());
  EXPECT_FALSE(driver->_infoAgree->IsShowing());  // opened from the settings: back there only
}

}  // namespace
