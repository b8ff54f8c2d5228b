// Whole launches through the start-up scene: first launch through the agreement, a second launch,
// declining, the privacy page on the way, no network, a broken data bundle, the host's language.
#include "startup/StartInitSequence.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "StartupFixture.h"
#include "engine/platform/host.h"
#include "engine/widgets/event_system.h"
#include "progression/data/DataPool.h"
#include "startup/LogoShow.h"
#include "startup/pages/YinsiShow.h"
#include "ui/tools/GameState.h"

using namespace startuptest;
using engine::Prefs;

namespace {

int IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  auto it = std::find(lines.begin(), lines.end(), text);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST_F(StartupFixture, FirstLaunchAsksOnceThenRunsTheTenStepsToTheGameScene) {
  Launch();
  EXPECT_EQ(driver->queue()->RemainingStep(), 10);
  ASSERT_TRUE(Until([this] { return Shown(driver->_infoAgree); }));
  EXPECT_FALSE(Prefs::HasKey("AgreeProtocol"));
  TapButton(driver->_infoAgree->_agree);
  // Stored once the page has finished hiding in answer to the button, not at the press.
  EXPECT_FALSE(Prefs::HasKey("AgreeProtocol"));
  ASSERT_TRUE(Until([] { return Prefs::HasKey("AgreeProtocol"); }));
  EXPECT_FALSE(driver->_infoAgree->IsShowing());
  EXPECT_EQ(Prefs::GetInt("AgreeProtocol", 0), 1);

  ASSERT_TRUE(UntilFinished());
  EXPECT_EQ(driver->queue()->RemainingStep(), 0);
  // Permissions one after the other, the logos, then the game scene and the tables.
  std::vector<std::string> requests;
  for (const std::string& call : engine::Host::callLog())
    if (call.rfind("onCheck", 0) == 0) requests.push_back(call);
  EXPECT_EQ(requests, (std::vector<std::string>{"onCheckWriteRequest", "onCheckLocalRequest"}));
  EXPECT_TRUE(GameState::PlayLogoEnd);
  // Played logos are off the screen, not left faint under every later frame.
  for (LogoShow* logo = driver->FirstShowLogo(); logo; logo = logo->_next)
    EXPECT_FALSE(logo->node()->activeSelf()) << logo->node()->name;
  EXPECT_EQ(Prefs::GetInt(LogoShow::kSeenKey, 0), 1) << "a later launch may skip them";
  EXPECT_TRUE(GameState::IsConnectNet);
  const int start = IndexOf(log.lines(), "scene load start Gaming");
  const int end = IndexOf(log.lines(), "scene load end Gaming");
  ASSERT_GE(start, 0);
  EXPECT_GT(end, start);
  EXPECT_NE(rt.scenes().GetSceneByName("Gaming"), nullptr);
  EXPECT_NE(rt.scenes().GetSceneByName("Startup"), nullptr);  // stays loaded under the game
  EXPECT_FALSE(DataPool::Instance().GetPoint.empty());        // the tables and the save were read
  EXPECT_FALSE(driver->hotInitLoadPage->IsShowing());
  EXPECT_EQ(engine::Application::exitCode(), 0);
}

TEST_F(StartupFixture, ASecondLaunchShowsNoAgreementPage) {
  Prefs::SetInt("AgreeProtocol", 7);  // any non-zero value counts as accepted
  Launch();
  bool agreementShown = false;
  ASSERT_TRUE(Until([&] {
    agreementShown = agreementShown || driver->_infoAgree->IsShowing();
    return driver->finished();
  }));
  EXPECT_FALSE(agreementShown);
  EXPECT_EQ(Prefs::GetInt("AgreeProtocol", 0), 7);
}

TEST_F(StartupFixture, DecliningQuitsAndStoresNothing) {
  Launch();
  ASSERT_TRUE(Until([this] { return Shown(driver->_infoAgree); }));
  TapButton(driver->_infoAgree->_cancel);
  ASSERT_TRUE(Until([] { return engine::Application::quitRequested(); }));
  rt.Advance(1);
  EXPECT_FALSE(Prefs::HasKey("AgreeProtocol"));
  EXPECT_EQ(rt.scenes().GetSceneByName("Gaming"), nullptr);
}

TEST_F(StartupFixture, ReadingThePrivacyPolicyComesBackToTheAgreement) {
  Launch();
  InfoAgree* agreement = driver->_infoAgree;
  ASSERT_TRUE(Until([&] { return Shown(agreement); }));
  TapButton(agreement->_yinsi);
  ASSERT_TRUE(Until([&] { return Shown(agreement->yinsiShow); }));
  EXPECT_FALSE(agreement->IsShowing());
  TapButton(agreement->yinsiShow->_close);
  ASSERT_TRUE(Until([&] { return Shown(agreement); }));
  EXPECT_FALSE(agreement->IsAgree());
  EXPECT_FALSE(Prefs::HasKey("AgreeProtocol"));
  TapButton(agreement->_agree);
  ASSERT_TRUE(UntilFinished());
  EXPECT_EQ(Prefs::GetInt("AgreeProtocol", 0), 1);
}

TEST_F(StartupFixture, WithoutNetworkTheStartUpWaitsForARetryThatFindsIt) {
  Prefs::SetInt("AgreeProtocol", 1);
  test_support::LaunchOptions offline;
  offline.network = engine::NetworkReachability::NotReachable;
  Launch(offline);
  NetPrompt* prompt = driver->_netPrompt;
  ASSERT_TRUE(Until([&] { return Shown(prompt); }));
  EXPECT_TRUE(Shown(driver->hotInitLoadPage));  // the prompt sits over the loading page
  rt.Advance(5);
  TapButton(prompt->_reCheckButton);  // still offline: nothing happens
  rt.Advance(2);
  EXPECT_TRUE(Shown(prompt));
  EXPECT_FALSE(GameState::IsConnectNet);
  EXPECT_EQ(rt.scenes().GetSceneByName("Gaming"), nullptr);

  engine::Network::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  TapButton(prompt->_reCheckButton);
  ASSERT_TRUE(UntilFinished());
  EXPECT_FALSE(prompt->node()->activeSelf());  // used once per launch
  EXPECT_NE(rt.scenes().GetSceneByName("Gaming"), nullptr);
}

TEST_F(StartupFixture, TheLoadingPageShowsOnceAndNamesTheSceneLoadUntilTheDataIsIn) {
  Prefs::SetInt("AgreeProtocol", 1);
  Launch();
  InitLoadPage* loading = driver->hotInitLoadPage;
  std::vector<std::string> prompts;
  bool promptDuringData = false;
  ASSERT_TRUE(Until([&] {
    const std::string& prompt = loading->_downPrompt->text;
    if (prompts.empty() || prompts.back() != prompt) prompts.push_back(prompt);
    // The scene is in, the tables are not yet: the scene prompt still stands.
    if (rt.scenes().GetSceneByName("Gaming") && DataPool::Instance().GetPoint.empty())
      promptDuringData = promptDuringData || prompt == StartInitSequence::kSceneLoadPrompt;
    return driver->finished();
  }));
  EXPECT_EQ(prompts, (std::vector<std::string>{InitLoadPage::kFirstPrompt, StartInitSequence::kSceneLoadPrompt}));
  EXPECT_TRUE(promptDuringData);
  // Shown by the network step; the show step after it finds it showing and fades nothing.
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "InitLoadPage fade show start"), 1);
  EXPECT_FALSE(loading->IsRotating());  // the loader stops with the page
}

// A key pressed while the studio's logo shows: a returning player goes straight on to the loading
// page; on the first launch the logos play through.
class LogoSkipTest : public StartupFixture, public testing::WithParamInterface<bool> {};

TEST_P(LogoSkipTest, AKeyDuringTheLogosSkipsThemOnlyOnceTheyHaveBeenSeen) {
  const bool seen = GetParam();
  Prefs::SetInt("AgreeProtocol", 1);
  if (seen) Prefs::SetInt(LogoShow::kSeenKey, 1);
  Launch();
  const LogoShow* studio = driver->FirstShowLogo();
  const double chain = studio->_alphaCurve.LastKeyTime() + studio->_next->_alphaCurve.LastKeyTime();
  constexpr double kBeforeTheKey = 0.1;
  rt.Advance(kBeforeTheKey);
  ASSERT_FALSE(GameState::PlayLogoEnd);
  engine::Keyboard::Press(engine::Key::Other);
  int frames = 0;
  ASSERT_TRUE(Until([&] { return driver->hotInitLoadPage->IsShowing() || (++frames, false); }));
  if (seen)
    EXPECT_LE(frames, 3) << "the loading page follows the key at once";
  else
    EXPECT_GE(frames / 60.0, chain - kBeforeTheKey - 3 / 60.0) << "the first launch ignores the key";
}

INSTANTIATE_TEST_SUITE_P(FirstOrLaterLaunch, LogoSkipTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Seen" : "FirstTime"; });

class BrokenBundleTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("voyage-broken-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    StartupFixture::TearDown();
  }
  // Launches on a bundle with `contents` (none: no file) and checks the failure notice and the saves.
  void ExpectFailureNotice(const char* contents) {
    if (contents) std::ofstream(folder / "data.assetbundle") << contents;
    Prefs::SetInt("AgreeProtocol", 1);
    test_support::LaunchOptions options;
    options.streamingDir = folder.string();
    Launch(options);
    InitLoadPage* loading = driver->hotInitLoadPage;
    ASSERT_TRUE(Until([&] { return loading->_failGo->activeInHierarchy(); }));
    EXPECT_EQ(loading->_downPrompt->text, "数据加载失败");
    EXPECT_NE(loading->_failReason->text.find("data.assetbundle"), std::string::npos) << loading->_failReason->text;
    EXPECT_NE(loading->_failReason->text.find("数据包"), std::string::npos) << "the player reads Chinese: " << loading->_failReason->text;
    EXPECT_FALSE(loading->_loading->node()->activeInHierarchy());
    EXPECT_EQ(engine::Application::exitCode(), StartInitSequence::kDataLoadFailedExitCode);
    rt.Advance(3);
    EXPECT_FALSE(driver->finished());
    EXPECT_TRUE(Shown(loading));  // the notice stays over the game scene
    for (const char* key : {"Save", "Playing", "timeData", "OverShow"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_FALSE(engine::Application::quitRequested());
    TapButton(loading->_failQuit);
    EXPECT_TRUE(engine::Application::quitRequested());
  }
  std::filesystem::path folder;
};

TEST_F(BrokenBundleTest, AMissingBundleSaysSoAndOffersQuit) { ExpectFailureNotice(nullptr); }
TEST_F(BrokenBundleTest, ADamagedBundleSaysSoAndOffersQuit) { ExpectFailureNotice("not a zip archive"); }

TEST_F(StartupFixture, TheHostReportsTheLanguageByName) {
  test_support::LaunchOptions japanese;
  japanese.languageTag = "ja-JP";
  Launch(japanese);
  rt.Tick(1.0 / 60);
  rt.Tick(1.0 / 60);
  EXPECT_EQ(GameState::LanguageType, LanguageType::JP);
  engine::Host::Post("GetLanguageType", "zh-Hant-TW");
  rt.Tick(1.0 / 60);
  EXPECT_EQ(GameState::LanguageType, LanguageType::SC);
}

TEST(LanguageOfTag, OrdinalSubstringTestsInOrder) {
  struct Case {
    const char* tag;
    LanguageType expected;
  };
  for (const Case& c : {Case{"ja-JP", LanguageType::JP}, Case{"zh-Hant-TW", LanguageType::SC},
                        Case{"zh-CN", LanguageType::SC}, Case{"fr-FR", LanguageType::EN}, Case{"", LanguageType::EN},
                        Case{"en-GB", LanguageType::EN}, Case{"zh-en", LanguageType::EN},
                        Case{"ZH-CN", LanguageType::EN} /* case-sensitive */})
    EXPECT_EQ(StartInitSequence::LanguageOfTag(c.tag), c.expected) << c.tag;
}

}  // namespace
