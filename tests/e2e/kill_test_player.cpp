// Plays the real game scene by itself on a data folder until it is killed (or for a number of
// voyages): what the kill test runs while the game binary has no autoplay of its own. It continues
// a voyage the home screen offers, else starts a new one, taps as a player would with the careful
// policy, and relaunches after each voyage to sail again (from the end screen's start over when a
// continued voyage was already lost). Out of play energy, it moves its clock on three hours and
// relaunches. With --clock-back every launch starts half a day before the clock of the last one.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "GameHarness.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "game/rules/policy/CarefulPolicy.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

// The player's clock survives its kills (beside the store, replaced in one rename), so it never
// goes back: play energy spent in the future stays spent, and the days-in-a-row counter only
// ever meets the next day.
std::int64_t LoadClock(const std::string& file) {
  std::int64_t seconds = 0;
  std::ifstream(file) >> seconds;
  return std::max(seconds, engine::Clock::NowSeconds());
}

void StoreClock(const std::string& file, std::int64_t seconds) {
  seconds = std::max(seconds, LoadClock(file));
  { std::ofstream(file + ".new") << seconds; }
  std::error_code ec;
  std::filesystem::rename(file + ".new", file, ec);  // a full disk keeps the older clock: fine
}

// Launches the game, waiting while its store cannot be opened or committed (a full disk), as a
// player would wait and try again.
std::unique_ptr<GameHarness> Launch(const HarnessOptions& options) {
  for (;;) {
    try {
      return std::make_unique<GameHarness>(options);
    } catch (const engine::PrefsError& e) {
      std::fprintf(stderr, "%s; trying again\n", e.what());
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays the game headless on a data folder until killed"};
  HarnessOptions options;
  cli.add_option("--data-dir", options.dataDir, "Folder of the saves")->required();
  cli.add_option("--seed", options.seed, "Seed of the game's random source");
  int voyages = 0;
  cli.add_option("--voyages", voyages, "Stop after this many voyages (0: play until killed)");
  bool clockBack = false;
  cli.add_flag("--clock-back", clockBack, "Start every launch half a day before the player's clock, so the game's clock goes back at each launch");
  CLI11_PARSE(cli, argc, argv);
  engine::DebugLog::SetEcho(false);  // the game's chatter goes to voyage.log as the game's does; errors show
  const int gameLog = ::open((options.dataDir + "/voyage.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  engine::DebugLog::AddSink([gameLog](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", line.c_str());
    const std::string text = line + '\n';
    if (gameLog >= 0) [[maybe_unused]] const ssize_t written = ::write(gameLog, text.data(), text.size());
  });
  const std::string clockFile = options.dataDir + "/player.clock";
  constexpr std::int64_t kHalfADay = 12 * 3600;
  options.now = engine::DateTime::FromSeconds(LoadClock(clockFile) - (clockBack ? kHalfADay : 0));

  auto game = Launch(options);
  rules::CarefulPolicy policy;
  bool saidSailing = false;
  for (int clockMoves = 0;;) {
    game->Settle();
    if (game->ScreenShown() == 0 && game->Shown("Screens/Home/Bg/Buttons/Continue")) {
      game->Click("Screens/Home/Bg/Buttons/Continue");
      // The voyage screen, or the end screen of a voyage that was already lost when it was saved.
      game->TickUntil([&] { return game->ScreenShown() >= 2; }, 5);
      game->Settle();
    }
    const bool sailing = game->ScreenShown() == 2 || game->StartVoyage(policy);
    if (sailing && !saidSailing) {
      // For whoever waits for play to be under way (the full-disk test fills the disk then).
      std::printf("voyage under way\n");
      std::fflush(stdout);
      saidSailing = true;
    }
    if (!sailing || !game->PlayVoyage(policy)) {
      if (game->ScreenShown() != 0 || ++clockMoves > 8) {
        std::fprintf(stderr, "the player got stuck on screen %d: %s\n", game->ScreenShown(), game->stuck.c_str());
        return 1;
      }
      // Most likely no play energy: come back later.
      options.now = engine::DateTime::FromSeconds(options.now.ToSeconds() + 3 * 3600);
      StoreClock(clockFile, options.now.ToSeconds());
      game.reset();
      game = Launch(options);
      continue;
    }
    clockMoves = 0;
    if (--voyages == 0) return 0;
    ++options.seed;  // the next voyage is another one
    game.reset();    // home again, the way a player closes and reopens the game
    game = Launch(options);
  }
}
