// The game scene as the player's device runs it, headless: the voyage screen in steady state with
// a card on show (update and layout per frame, goal p99 ≤ 50 µs), the same screen drawn offscreen
// at 540 × 960 (goal ≤ 4 ms per frame), and a whole voyage played through the real scene with the
// presentation at its fastest (goal ≤ 50 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "GameHarness.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "game/GameController.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "game/显示抽卡.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

using Clock = std::chrono::steady_clock;

// On the voyage screen, the opening event answered.
void ToVoyageScreen(GameHarness& game) {
  rules::CarefulPolicy policy;
  game.StartVoyage(policy);
  game.Settle();
  game.Click("Screens/Voyage/Bg/Event/Panel/Option1");
  game.Advance(0.5);
  engine::EventSystem::Tap({540, 200});
  game.Advance(0.1);
}

// Keeps a card on show: a new draw as soon as the last one has gone, with points to spare and the
// ship held back from the end.
void KeepDrawing(GameHarness& game, engine::Button* draw) {
  GameController& c = game.controller();
  if (c._isPromptCard) return;
  c.行动点数 = 1000;
  c.里程 = c.里程数 = 0;
  draw->Press();
}

void Percentiles(benchmark::State& state, std::vector<double>& us) {
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
}

void BM_VoyageScreenFrameWithACardOnShow(benchmark::State& state) {
  GameHarness game(HarnessOptions{.seed = 2, .presentationSpeed = 1});
  ToVoyageScreen(game);
  engine::Button* draw = game.Find("Screens/Voyage/Bg/Draw")->GetComponent<engine::Button>();
  std::vector<double> us;
  for (auto _ : state) {
    KeepDrawing(game, draw);
    const auto start = Clock::now();
    game.runtime().Tick(1.0 / 60);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  Percentiles(state, us);
}
BENCHMARK(BM_VoyageScreenFrameWithACardOnShow)->Iterations(6000);

void BM_VoyageScreenOffscreenRender(benchmark::State& state) {
  GameHarness game(HarnessOptions{.seed = 2, .presentationSpeed = 1, .offscreen = true});
  ToVoyageScreen(game);
  engine::Button* draw = game.Find("Screens/Voyage/Bg/Draw")->GetComponent<engine::Button>();
  std::vector<double> us;
  for (auto _ : state) {
    state.PauseTiming();
    KeepDrawing(game, draw);
    game.runtime().Tick(1.0 / 60);
    state.ResumeTiming();
    const auto start = Clock::now();
    game.offscreen()->Render();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  Percentiles(state, us);
}
BENCHMARK(BM_VoyageScreenOffscreenRender)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_WholeVoyageThroughTheScene(benchmark::State& state) {
  long days = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameHarness>(HarnessOptions{.seed = 2, .presentationSpeed = 1e6f});
    rules::CarefulPolicy policy;
    state.ResumeTiming();
    if (!game->PlayVoyage(policy)) state.SkipWithError(game->stuck.c_str());
    state.PauseTiming();
    days += game->controller().游戏天数;
    game.reset();
    state.ResumeTiming();
  }
  state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeVoyageThroughTheScene)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
