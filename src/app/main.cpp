// The game's entry point: command line, paths, prefs store, and the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "build_settings.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"

int main(int argc, char** argv) {
  CLI::App app{"远航 — a voyage-survival card game"};
  std::string dataDir;
  bool headless = false;
  int frames = 600;
  app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/voyage)");
  app.add_flag("--headless", headless, "Run without a window on the virtual clock");
  app.add_option("--frames", frames, "Frames to run headless (60 per second of game time)");
  CLI11_PARSE(app, argc, argv);

  engine::Application::SetVersion(build_settings::kVersion);
  if (!dataDir.empty()) engine::Paths::SetPersistentDataPath(dataDir);
  const std::string prefsFile = engine::Paths::persistentDataPath() + "/prefs.db";
  try {
    engine::Prefs::Open(prefsFile);
  } catch (const engine::PrefsError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }

  engine::Runtime runtime;
  for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) runtime.Tick(1.0 / 60.0);
  engine::Prefs::Close();
  std::printf("Ran %d frames headless (%.1f s of game time); saves in %s\n", frames, frames / 60.0,
              engine::Paths::persistentDataPath().c_str());
  return 0;
}
