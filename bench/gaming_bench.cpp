// The game as the binary runs it, through its own start-up scene (the logos and pages stay loaded
// under the game) and game scene, every frame rasterised offscreen at 540 × 960: a whole frame of
// the voyage screen with a card on show (updates, a tap through the pointer dispatch, layout, the
// draw; goal p50 ≤ 2 ms, p99 ≤ 4 ms), a whole frame of the home screen (goal ≤ 1.5 ms), and a
// whole voyage played through the real scene with the presentation at its fastest (goal ≤ 50 ms).
// With a DISPLAY (xvfb-run -a) the voyage frame in the window too, drawn and presented: there the
// CPU figure is the whole process's, as a GL driver rasterises on threads of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "game/GameController.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "game/显示抽卡.h"
#include "startup/LogoShow.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

using Clock = std::chrono::steady_clock;

// Keeps a card on show: a new draw as soon as the last one has gone, with points to spare and the
// ship held back from the end.
void KeepDrawing(GameHarness& game, engine::Button* draw) {
  GameController& c = game.controller();
  if (c.voyage._isPromptCard) return;
  c.voyage.行动点数 = 1000;
  c.voyage.里程 = c.voyage.里程数 = 0;
  draw->Press();
}

void Percentiles(benchmark::State& state, const char* prefix, std::vector<double>& us) {
  std::sort(us.begin(), us.end());
  state.counters[std::string(prefix) + "p50_ms"] = us[us.size() / 2] / 1000;
  state.counters[std::string(prefix) + "p99_ms"] = us[us.size() * 99 / 100] / 1000;
}

// This thread's (or the process's) CPU time: on a shared machine a frame's wall time also holds
// the waits for a core.
double CpuMicroseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// The game as the binary launches it for a returning player (the terms accepted, the logos seen):
// the start-up scene with its logos and pages, then the game scene, every frame rasterised
// offscreen at 540 × 960.
std::unique_ptr<GameHarness> Launched(bool window = false) {
  auto game = std::make_unique<GameHarness>(HarnessOptions{
      .seed = 2, .presentationSpeed = 1, .offscreen = !window, .window = window, .throughStartup = true});
  engine::Prefs::SetInt("AgreeProtocol", 1);  // before the first frame runs the first step
  engine::Prefs::SetInt(LogoShow::kSeenKey, 1);
  return game;
}

// Whole frames (updates, the pointer dispatch, the draw, rasterised), timed one by one: wall time
// and the thread's CPU time.
template <class BeforeFrame>
void TimeFrames(benchmark::State& state, GameHarness& game, BeforeFrame before,
                clockid_t cpuClock = CLOCK_THREAD_CPUTIME_ID) {
  engine::Runtime& rt = game.runtime();
  std::vector<double> us, cpu;
  for (auto _ : state) {
    before();
    const auto start = Clock::now();
    const double cpuStart = CpuMicroseconds(cpuClock);
    rt.Tick(1.0 / 60);
    cpu.push_back(CpuMicroseconds(cpuClock) - cpuStart);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  Percentiles(state, "", us);
  Percentiles(state, "cpu_", cpu);
  if (!game.offscreen()) return;
  state.counters["kept_sprites"] = static_cast<double>(game.offscreen()->cachedSprites());
  state.counters["kept_calls"] = static_cast<double>(game.offscreen()->keptCalls());  // of the last frame
}

void VoyageFrameWithACardOnShow(benchmark::State& state, bool window) {
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a for the window's frame");
    return;
  }
  auto launched = Launched(window);
  GameHarness& game = *launched;
  if (!game.StartupFinished()) state.SkipWithError("the start-up did not finish");
  rules::CarefulPolicy policy;
  game.StartVoyage(policy);
  game.AnswerOpeningEvent();
  engine::Button* draw = game.Find("Screens/Voyage/Bg/Draw")->GetComponent<engine::Button>();
  // The player's finger taps where nothing answers: every frame raycasts the whole screen.
  const engine::Vec2 idleTap{540, 1900};
  int cardFrames = 0;
  TimeFrames(
      state, game,
      [&] {
        KeepDrawing(game, draw);
        engine::EventSystem::Tap(idleTap);
        cardFrames += game.controller().voyage._isPromptCard;
      },
      window ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID);
  state.counters["card_frames"] = cardFrames / static_cast<double>(state.iterations());
}
void BM_VoyageFrameWithACardOnShow(benchmark::State& state) { VoyageFrameWithACardOnShow(state, false); }
void BM_VoyageFrameWithACardOnShowInAWindow(benchmark::State& state) { VoyageFrameWithACardOnShow(state, true); }
BENCHMARK(BM_VoyageFrameWithACardOnShow)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoyageFrameWithACardOnShowInAWindow)->Iterations(3000)->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state) {
  auto launched = Launched();
  GameHarness& game = *launched;
  if (!game.StartupFinished()) state.SkipWithError("the start-up did not finish");
  game.Advance(1);  // the home screen's entrance
  TimeFrames(state, game, [] {});
}
BENCHMARK(BM_HomeFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

void BM_WholeVoyageThroughTheScene(benchmark::State& state) {
  long days = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameHarness>(HarnessOptions{.seed = 2, .presentationSpeed = 1e6f});
    rules::CarefulPolicy policy;
    state.ResumeTiming();
    if (!game->PlayVoyage(policy)) state.SkipWithError(game->stuck.c_str());
    state.PauseTiming();
    days += game->controller().voyage.游戏天数;
    game.reset();
    state.ResumeTiming();
  }
  state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeVoyageThroughTheScene)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
