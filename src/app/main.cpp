// The game's entry point: command line, paths, prefs store, backend choice and the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "build_settings.h"
#include "engine/backend/sdl/backends.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "scenes/GameLaunch.h"
#include "scenes/SceneRegistry.h"

namespace {

enum ExitCode { kOk = 0, kPrefs = 2, kNoDisplay = 3, kNoFont = 4, kScreenshot = 5, kData = 6 };

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"远航 — a voyage-survival card game"};
  std::string dataDir, screenshot, assetsDir = VOYAGE_STREAMING_DIR;
  bool headless = false, offscreen = false;
  int frames = 0;
  app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/voyage)");
  app.add_option("--assets", assetsDir, "Folder holding data.assetbundle (default: the build's)");
  app.add_flag("--headless", headless, "Run without a window on the virtual clock");
  app.add_flag("--offscreen", offscreen, "Render into memory instead of a window (no display needed)");
  app.add_option("--screenshot", screenshot, "With --offscreen: write the last frame to this PNG file");
  app.add_option("--frames", frames, "Frames to run on the virtual clock (60 per second of game time)")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  if (!screenshot.empty()) offscreen = true;
  if (headless && offscreen) {
    std::fprintf(stderr, "--headless draws nothing: use either it or --offscreen/--screenshot\n");
    return 1;
  }
  if (frames == 0) frames = headless ? 600 : 60;

  engine::Application::SetVersion(build_settings::kVersion);
  engine::Paths::SetStreamingAssetsPath(assetsDir);
  if (const std::string problem = CheckDataBundle(assetsDir + "/data.assetbundle"); !problem.empty()) {
    std::fprintf(stderr, "数据加载失败: %s\n", problem.c_str());
    return kData;
  }
  if (!dataDir.empty()) engine::Paths::SetPersistentDataPath(dataDir);
  const std::string prefsFile = engine::Paths::persistentDataPath() + "/prefs.db";
  try {
    engine::Prefs::Open(prefsFile);
  } catch (const engine::PrefsError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kPrefs;
  }

  int code = kOk;
  {
    engine::Runtime runtime;
    const std::string firstScene = RegisterScenes(runtime.scenes());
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
      if (const std::string problem = LoadGameData(runtime); !problem.empty()) {
        std::fprintf(stderr, "数据加载失败: %s\n", problem.c_str());
        code = kData;
      } else if (headless || offscreen)
        backend->Run(frames);
      else
        backend->Run();
      if (code != kOk) {
        // nothing ran
      } else if (pictures && !screenshot.empty()) {
        try {
          pictures->SaveScreenshot(screenshot);
          std::printf("Wrote %s (%d×%d) after %d frames\n", screenshot.c_str(), pictures->width(),
                      pictures->height(), frames);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "%s\n", e.what());
          code = kScreenshot;
        }
      } else if (headless) {
        std::printf("Ran %d frames headless (%.1f s of game time); saves in %s\n", frames, frames / 60.0,
                    engine::Paths::persistentDataPath().c_str());
      }
      backend.reset();  // before the runtime: the window's sound device stops mixing first
    }
  }
  try {
    engine::Prefs::Close();
  } catch (const engine::PrefsError& e) {
    std::fprintf(stderr, "the last changes could not be saved: %s\n", e.what());
    return kPrefs;
  }
  return code;
}
