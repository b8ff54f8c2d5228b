// The game's entry point: launch options, paths, prefs store, backend choice and the frame loop.
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <variant>

#include "app/DataFolder.h"
#include "app/LaunchOptions.h"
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
#include "scenes/AlreadyOpenScene.h"
#include "scenes/SceneRegistry.h"
#include "engine/core/time.h"
#include "startup/StartInitSequence.h"
#include "startup/pages/InfoAgree.h"
#include "ui/tips/TipQueue.h"

namespace {

enum ExitCode {
  kOk = 0,
  kUsage = kBadCommandLineExitCode,
  kPrefs = 2,
  kNoDisplay = 3,
  kNoFont = 4,
  kScreenshot = 5,
  kAlreadyOpen = 7,
  kOutOfMemory = 8,
};
// Stops the build if that constant moves, because it is declared in another header and could
// otherwise collide with the list above unnoticed.
static_assert(StartInitSequence::kDataLoadFailedExitCode == 6, "listed in the README beside the others");

// An allocation that fails ends the game at once with one line: what is committed stays as it is,
// as after a kill, and nothing runs on half-built state. write(2), since nothing can be allocated.
[[noreturn]] void OutOfMemory() {
  static constexpr char kLine[] = "voyage: out of memory; the game stopped, the saves keep their last commit\n";
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
  ::_exit(kOutOfMemory);
}

// Blocks of 128 KB and more (sprite and text textures, pictures, sound clips) are mapped from the
// system and handed back when freed. Left to glibc's sliding threshold they come from the heap once
// a first one is freed, and the heap keeps the pages of its busiest moment for the rest of the run
// (4 MB more after a few voyages). The few maps a new screen costs are not measurable in a frame.
void HandLargeBlocksBack() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// --accept-terms: taps the agreement page's accept button once, when the page has fully faded in,
// as a player would. Done once it has pressed, or once the start-up is past the agreement.
void PressAcceptWhenShown(engine::Runtime& runtime) {
  // The hook outlives this function, so the flag lives on the heap and is captured by value; a
  // reference to a local would dangle by the first frame.
  auto done = std::make_shared<bool>(false);
  engine::Ref<InfoAgree> page = runtime.scenes().FindObjectOfType<InfoAgree>();
  engine::Ref<StartInitSequence> driver = runtime.scenes().FindObjectOfType<StartInitSequence>();
  // The hook stays registered for the whole run, and once the flag is set it returns at once.
  runtime.AddHook(engine::FramePhase::Input, [page, driver, done] {
    if (*done) return;
    // Page and driver are looked up once, before the loop starts, so a missing one is not searched
    // for again and ends the job for good.
    if (!page || !driver || driver->finished()) {
      *done = true;
      return;
    }
    // These cases mean "not yet": the flag stays clear and the next frame tries again. The button
    // pointer is tested here because the tap below dereferences it.
    if (!page->IsShowing() || !page->_agree || page->CanvasGroup()->alpha < 1) return;
    // The tap is sent to a screen position, the centre of the button, instead of calling the
    // accept handler, so it takes the same input path as a real press.
    engine::EventSystem::Tap(page->_agree->node()->rect().WorldRect().center());
    *done = true;
  });
}

// --mark-first-frame: "first frame" after the backend's end of the first frame (the window has
// presented by then), "interactive" after the frame in which the start-up handed the screen to
// the game scene (the home screen takes taps from the next one, under the loading page's fade-out).
void MarkFirstFrame(engine::Runtime& runtime) {
  auto marked = std::make_shared<int>(0);
  engine::Ref<StartInitSequence> driver = runtime.scenes().FindObjectOfType<StartInitSequence>();
  runtime.AddHook(engine::FramePhase::EndFrame, [marked, driver] {
    if (*marked == 0) {
      std::puts("first frame");
      *marked = 1;
    } else if (*marked == 1 && (!driver || driver->handedOver())) {
      std::puts("interactive");
      *marked = 2;
    } else {
      return;
    }
    std::fflush(stdout);
  });
}

// --autoplay: the days sailed over every voyage of the run, told as it ends (what a demo or a long
// run covered; the memory benchmark checks its run with it).
std::shared_ptr<int> CountDaysSailed(engine::Runtime& runtime) {
  auto total = std::make_shared<int>(0);
  auto last = std::make_shared<int>(0);
  runtime.AddHook(engine::FramePhase::EndFrame, [&runtime, total, last] {
    const GameController* controller = runtime.scenes().FindObjectOfType<GameController>();
    const int day = controller ? controller->voyage.游戏天数 : 0;
    if (day == *last + 1) ++*total;  // a day passes one at a time; a continued save jumps
    *last = day;
  });
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(OutOfMemory);
  HandLargeBlocksBack();
  std::variant<LaunchOptions, int> read = ReadLaunchOptions(argc, argv);
  if (const int* exitNow = std::get_if<int>(&read)) return *exitNow;
  LaunchOptions& options = std::get<LaunchOptions>(read);
  const game::PlayOptions& play = options.play;
  const bool headless = options.headless;
  const bool offscreen = options.offscreen || !options.screenshot.empty();
  engine::Network::Set(options.network);
  engine::Time::reducedMotion = options.reducedMotion;
  if (!options.language.empty()) engine::Host::Install(std::make_unique<engine::DesktopHost>(options.language));
  engine::Paths::SetStreamingAssetsPath(options.assetsDir);
  if (headless && offscreen) {
    std::fprintf(stderr, "--headless draws nothing: use either it or --offscreen/--screenshot\n");
    return kUsage;
  }
  const int frames = options.frames.value_or(headless ? 600 : 60);

  engine::Application::SetVersion(build_settings::kVersion);
  if (options.dataDir) engine::Paths::SetPersistentDataPath(*options.dataDir);
  const std::string folder = engine::Paths::persistentDataPath();
  if (const auto problem = DataFolderPathProblem(options.dataDir.value_or(folder))) {
    std::fprintf(stderr, "voyage: %s (see --help)\n", problem->c_str());
    return kUsage;
  }
  std::error_code ignored;  // a folder that cannot be made is reported by the store below
  std::filesystem::create_directories(folder, ignored);
  // One game per folder: a second copy says so in its window and on stderr, and touches nothing.
  const DataFolderLock lock(folder);
  if (lock.state() == DataFolderLock::State::Refused) {
    std::fprintf(stderr, "%s\n", lock.message().c_str());
    return kPrefs;
  }
  const bool alreadyOpen = options.alreadyOpenElsewhere || lock.state() == DataFolderLock::State::HeldElsewhere;
  if (alreadyOpen) {
    std::fprintf(stderr, "%s\n", options.alreadyOpenElsewhere ? "远航 is already open in another tab; this one changed nothing"
                                                       : lock.message().c_str());
    if (headless) return kAlreadyOpen;  // no window to say it in
  } else {
    try {
      engine::Prefs::Open(folder + "/prefs.db");
      engine::Prefs::HoldWrites();  // until the start-up has loaded the data
    } catch (const engine::PrefsError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return kPrefs;
    }
  }

  // From here on the debug log goes to its file in the saves' folder (the other copy's, if any, is
  // left alone).
  std::optional<RunLog> log;
  if (!alreadyOpen) log.emplace(folder, options.verbose);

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
      runtime.scenes().LoadSceneNow(alreadyOpen ? kAlreadyOpenScene : firstScene);
      // Its own code however it ends: the browser's page hears it from the loop, which never returns.
      if (alreadyOpen) engine::Application::SetExitCode(kAlreadyOpen);
      if (!alreadyOpen) engine::Host::Launch();
      if (options.acceptTerms && !alreadyOpen) PressAcceptWhenShown(runtime);
      if (options.markFirstFrame) MarkFirstFrame(runtime);
      const std::shared_ptr<int> daysSailed = !play.autoplay.empty() && !alreadyOpen ? CountDaysSailed(runtime) : nullptr;
      backend->Run(headless || offscreen || options.frames ? frames : -1);
      if (pictures && !options.screenshot.empty()) {
        try {
          pictures->SaveScreenshot(options.screenshot);
          std::printf("Wrote %s (%d×%d) after %d frames\n", options.screenshot.c_str(), pictures->width(),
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
