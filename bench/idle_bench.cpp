// What the game costs a player who leaves it open: CPU time of the whole process (every thread,
// the sound device's included) while the window's own loop runs for 10 s on a still screen — the
// home screen, the voyage screen, an event page, and the voyage screen with a debuff on show
// (its picture changes every few seconds). In a real window: run under xvfb-run -a without a
// display. Goal ≤ 0.5 % of one core on every screen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "GameHarness.h"
#include "engine/backend/backend.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/widgets/event_system.h"
#include "game/GameController.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "startup/LogoShow.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the window's loop for `seconds` of wall time.
void RunWindow(GameHarness& game, double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  const int hook = game.runtime().AddHook(engine::FramePhase::EndFrame, [until] {
    if (Clock::now() >= until) engine::Application::Quit();
  });
  game.backend().Run(-1);
  game.runtime().RemoveHook(hook);
  engine::Application::ResetQuit();
}

// A returning player's launch in a window, brought to a screen by `reach` on the virtual clock.
void MeasureIdle(benchmark::State& state, const std::function<void(GameHarness&)>& reach) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a");
    return;
  }
  GameHarness game(HarnessOptions{.seed = 2, .presentationSpeed = 1, .window = true, .throughStartup = true});
  engine::Prefs::SetInt("AgreeProtocol", 1);
  engine::Prefs::SetInt(LogoShow::kSeenKey, 1);
  if (!game.StartupFinished()) {
    state.SkipWithError("the start-up did not finish");
    return;
  }
  reach(game);
  RunWindow(game, 2);  // what was moving settles, the sound device goes to sleep
  double percent = 0;
  for (auto _ : state) {
    const double cpu = CpuSeconds();
    const auto start = Clock::now();
    RunWindow(game, 10);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    percent = 100 * (CpuSeconds() - cpu) / wall;
  }
  state.counters["cpu_percent"] = percent;
}

void BM_IdleHome(benchmark::State& state) {
  MeasureIdle(state, [](GameHarness& game) { game.Advance(1); });
}
void BM_IdleVoyage(benchmark::State& state) {
  MeasureIdle(state, [](GameHarness& game) {
    rules::CarefulPolicy policy;
    game.StartVoyage(policy);
    game.AnswerOpeningEvent();
  });
}
void BM_IdleEventPage(benchmark::State& state) {
  MeasureIdle(state, [](GameHarness& game) {
    rules::CarefulPolicy policy;
    game.StartVoyage(policy);
    game.Settle();
  });
}
void BM_IdleDebuffOnShow(benchmark::State& state) {
  MeasureIdle(state, [](GameHarness& game) {
    rules::CarefulPolicy policy;
    game.StartVoyage(policy);
    game.AnswerOpeningEvent();
    GameController& c = game.controller();
    c.voyage.体力Debuff = true;
    c.voyage.健康Debuff = true;
    c.显示事件();
    game.Advance(0.5);
  });
}
BENCHMARK(BM_IdleHome)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleVoyage)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleEventPage)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleDebuffOnShow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
