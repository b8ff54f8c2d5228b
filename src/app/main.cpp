// The game's entry point: command line, paths, prefs store, backend choice and the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/PlayerNotices.h"
#include "app/RunLog.h"
#include "build_settings.h"
#include "engine/backend/sdl/backends.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "game/GameController.h"
#include "game/PlayOptions.h"
#include "game/rules/policy/Policies.h"
#include "scenes/SceneRegistry.h"
#include "startup/StartInitSequence.h"
#include "startup/pages/InfoAgree.h"
#include "ui/tips/TipQueue.h"

namespace {

enum ExitCode { kOk = 0, kUsage = 1, kPrefs = 2, kNoDisplay = 3, kNoFont = 4, kScreenshot = 5 };
static_assert(StartInitSequence::kDataLoadFailedExitCode == 6, "listed in the README beside the others");

// --accept-terms: taps the agreement page's accept button once, when the page has fully faded in,
// as a player would. Done once it has pressed, or once the start-up is past the agreement.
void PressAcceptWhenShown(engine::Runtime& runtime) {
  auto done = std::make_shared<bool>(false);
  engine::Ref<InfoAgree> page = runtime.scenes().FindObjectOfType<InfoAgree>();
  engine::Ref<StartInitSequence> driver = runtime.scenes().FindObjectOfType<StartInitSequence>();
  runtime.AddHook(engine::FramePhase::Input, [page, driver, done] {
    if (*done) return;
    if (!page || !driver || driver->finished()) {
      *done = true;
      return;
    }
    if (!page->IsShowing() || !page->_agree || page->CanvasGroup()->alpha < 1) return;
    engine::EventSystem::Tap(page->_agree->node()->rect().WorldRect().center());
    *done = true;
  });
}

// --mark-first-frame: after the backend's end of frame (the window has presented by then).
void MarkFirstFrame(engine::Runtime& runtime) {
  auto done = std::make_shared<bool>(false);
  runtime.AddHook(engine::FramePhase::EndFrame, [done] {
    if (*done) return;
    std::puts("first frame");
    std::fflush(stdout);
    *done = true;
  });
}

// --autoplay: the days sailed over every voyage of the run, told as it ends (what a demo or a long
// run covered; the memory benchmark checks its run with it).
std::shared_ptr<int> CountDaysSailed(engine::Runtime& runtime) {
  auto total = std::make_shared<int>(0);
  auto last = std::make_shared<int>(0);
  runtime.AddHook(engine::FramePhase::EndFrame, [total, last] {
    const int day = GameController::main ? GameController::main->游戏天数 : 0;
    if (day == *last + 1) ++*total;  // a day passes one at a time; a continued save jumps
    *last = day;
  });
  return total;
}

bool ParseNetwork(const std::string& text, engine::NetworkReachability& out) {
  if (text == "none") out = engine::NetworkReachability::NotReachable;
  else if (text == "carrier") out = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  else if (text == "local") out = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  else return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"远航 — a voyage-survival card game"};
  std::string dataDir, screenshot, assetsDir = VOYAGE_STREAMING_DIR, language, network = "local";
  bool headless = false, offscreen = false, acceptTerms = false;
  int frames = 0;
  app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/voyage)");
  app.add_flag("--headless", headless, "Run without a window on the virtual clock");
  app.add_flag("--offscreen", offscreen, "Render into memory instead of a window (no display needed)");
  app.add_option("--screenshot", screenshot, "With --offscreen: write the last frame to this PNG file");
  CLI::Option* framesOption =
      app.add_option("--frames", frames,
                     "Frames to run on the virtual clock (60 per second of game time); in a window, frames to show")
          ->check(CLI::Range(1, 1'000'000'000));
  bool markFirstFrame = false;
  app.add_flag("--mark-first-frame", markFirstFrame,
               "Print \"first frame\" on stdout once the first frame is drawn (start-up timing)");
  app.add_option("--assets", assetsDir, "Folder that holds data.assetbundle (default: the build's)");
  app.add_flag("--accept-terms", acceptTerms, "Press accept on the terms page of a first launch");
  app.add_option("--language", language, "Device language tag the host reports, e.g. zh-CN, en-GB (default: $LANG)");
  app.add_option("--network", network, "What the network check finds: none, carrier or local")
      ->check(CLI::IsMember({"none", "carrier", "local"}));
  std::string autoplay;
  const std::vector<std::string> policies(rules::kPolicyNames.begin(), rules::kPolicyNames.end());
  CLI::Option* autoplayOption =
      app.add_option("--autoplay", autoplay, "Let a policy play by itself (careful unless named)")
          ->expected(0, 1)
          ->check(CLI::IsMember(policies));
  std::uint64_t seed = 0;
  CLI::Option* seedOption =
      app.add_option("--seed", seed, "Seed every voyage with N (the debug log names each voyage's seed)");
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Show every debug-log line on the terminal, not only warnings and errors");
  app.set_version_flag("--version", build_settings::kVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "voyage: %s (see --help)\n", e.what());
    return kUsage;
  }
  game::PlayOptions play;
  if (*autoplayOption) play.autoplay = autoplay.empty() ? "careful" : autoplay;
  if (*seedOption) play.seed = seed;
  engine::NetworkReachability reachability{};
  ParseNetwork(network, reachability);
  engine::Network::Set(reachability);
  if (!language.empty()) engine::Host::Install(std::make_unique<engine::DesktopHost>(language));
  engine::Paths::SetStreamingAssetsPath(assetsDir);
  if (!screenshot.empty()) offscreen = true;
  if (headless && offscreen) {
    std::fprintf(stderr, "--headless draws nothing: use either it or --offscreen/--screenshot\n");
    return kUsage;
  }
  if (frames == 0) frames = headless ? 600 : 60;

  engine::Application::SetVersion(build_settings::kVersion);
  if (!dataDir.empty()) engine::Paths::SetPersistentDataPath(dataDir);
  const std::string prefsFile = engine::Paths::persistentDataPath() + "/prefs.db";
  try {
    engine::Prefs::Open(prefsFile);
  } catch (const engine::PrefsError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kPrefs;
  }

  // From here on the debug log goes to its file in the saves' folder.
  const RunLog log(engine::Paths::persistentDataPath(), verbose);

  int code = kOk;
  {
    engine::Runtime runtime;
    // The player hears of a save that cannot be written (the log has the details).
    runtime.onSaveFailed.Add([](const std::string&) { TipQueue::ShowTipAction(notices::kSaveNoSpace); });
    const std::string firstScene = RegisterScenes(runtime.scenes(), play);
    std::unique_ptr<engine::Backend> backend;
    engine::OffscreenBackend* pictures = nullptr;
    try {
      backend = engine::MakeBackend(headless    ? engine::BackendKind::Headless
                                    : offscreen ? engine::BackendKind::Offscreen
                                                : engine::BackendKind::Window);
      pictures = dynamic_cast<engine::OffscreenBackend*>(backend.get());
    } catch (const engine::NoDisplayError& e) {
      std::fprintf(stderr,
                   "远航 needs a display for its window, and there is none (%s).\n"
                   "Without a display, run it on the virtual clock:  voyage --headless [--frames N]\n"
                   "or render a picture of the screen:               voyage --screenshot shot.png [--frames N]\n",
                   e.what());
      code = kNoDisplay;
    } catch (const engine::FontError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = kNoFont;
    }
    if (backend) {
      backend->Attach(runtime);
      runtime.scenes().LoadSceneNow(firstScene);
      engine::Host::Launch();
      if (acceptTerms) PressAcceptWhenShown(runtime);
      if (markFirstFrame) MarkFirstFrame(runtime);
      const std::shared_ptr<int> daysSailed = *autoplayOption ? CountDaysSailed(runtime) : nullptr;
      backend->Run(headless || offscreen || *framesOption ? frames : -1);
      if (pictures && !screenshot.empty()) {
        try {
          pictures->SaveScreenshot(screenshot);
          std::printf("Wrote %s (%d×%d) after %d frames\n", screenshot.c_str(), pictures->width(),
                      pictures->height(), frames);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "%s\n", e.what());
          code = kScreenshot;
        }
      } else if (headless) {
        auto* driver = runtime.scenes().FindObjectOfType<StartInitSequence>();
        const bool started = driver && driver->finished();
        std::printf("Ran %d frames headless (%.1f s of game time); saves in %s. Start-up %s\n", frames,
                    frames / 60.0, engine::Paths::persistentDataPath().c_str(),
                    started ? "finished: the home screen is up" : "has not finished");
      }
      if (daysSailed) std::printf("Autoplay sailed %d day%s\n", *daysSailed, *daysSailed == 1 ? "" : "s");
      backend.reset();  // before the runtime: the window's sound device stops mixing first
    }
  }
  try {
    engine::Prefs::Close();
  } catch (const engine::PrefsError& e) {
    std::fprintf(stderr, "the last changes could not be saved: %s\n", e.what());
    return kPrefs;
  }
  if (code == kOk) code = engine::Application::exitCode();
  return code;
}
