// The game scene as the player's device runs it, headless: a whole frame of the voyage screen with
// a card on show (every component's update, a tap through the widgets' pointer dispatch, layout,
// and the draw traversal into a painter that records the frame as a GPU backend would; goal p99
// ≤ 50 µs, set when the frame left out the drawing: draw_mean_us tells the traversal's share), the
// same screen rasterised offscreen at 540 × 960 (goal ≤ 4 ms per frame), and a whole voyage played
// through the real scene with the presentation at its fastest (goal ≤ 50 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/ui_system.h"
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
  if (c.voyage._isPromptCard) return;
  c.voyage.行动点数 = 1000;
  c.voyage.里程 = c.voyage.里程数 = 0;
  draw->Press();
}

// A frame's draw calls kept as a GPU backend keeps them before submitting: vertices and text runs
// appended to buffers that keep their capacity from frame to frame.
class FrameRecorder final : public engine::Painter {
 public:
  struct TextRun {
    std::string utf8;
    engine::Rect box;
    engine::TextStyle style;
    float scale = 1;
  };

  void BeginFrame() {
    vertices.clear();
    texts = 0;
    clips = 0;
  }
  void FillTriangles(const std::vector<engine::Vertex>& v) override { vertices.insert(vertices.end(), v.begin(), v.end()); }
  void DrawText(const std::string& utf8, const engine::Rect& box, const engine::TextStyle& style,
                float scale) override {
    if (texts == runs.size()) runs.emplace_back();
    TextRun& run = runs[texts++];
    run.utf8.assign(utf8);
    run.box = box;
    run.style = style;
    run.scale = scale;
  }
  void PushClip(const engine::Rect&) override { ++clips; }
  void PopClip() override {}
  float pixelSize() const override { return 2; }  // the 1080-unit canvas on a 540-pixel screen: edges smoothed

  std::vector<engine::Vertex> vertices;
  std::vector<TextRun> runs;
  size_t texts = 0;
  int clips = 0;
};

void Percentiles(benchmark::State& state, std::vector<double>& us) {
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
}

void BM_VoyageScreenFrameWithACardOnShow(benchmark::State& state) {
  GameHarness game(HarnessOptions{.seed = 2, .presentationSpeed = 1});
  ToVoyageScreen(game);
  engine::Button* draw = game.Find("Screens/Voyage/Bg/Draw")->GetComponent<engine::Button>();
  FrameRecorder recorder;
  engine::Runtime& rt = game.runtime();
  double drawUs = 0;  // of all frames: how much of the frame the draw traversal takes
  const int drawing = rt.AddHook(engine::FramePhase::Render, [&] {
    const auto start = Clock::now();
    recorder.BeginFrame();
    engine::UiSystem::Draw(rt.scenes(), recorder);
    drawUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  });
  // The player's finger taps where nothing answers: every frame raycasts the whole screen.
  const engine::Vec2 idleTap{540, 1900};
  std::vector<double> us;
  int cardFrames = 0;
  for (auto _ : state) {
    KeepDrawing(game, draw);
    engine::EventSystem::Tap(idleTap);
    const auto start = Clock::now();
    rt.Tick(1.0 / 60);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    cardFrames += game.controller().voyage._isPromptCard;
  }
  rt.RemoveHook(drawing);  // the recorder goes before the game
  Percentiles(state, us);
  state.counters["vertices"] = static_cast<double>(recorder.vertices.size());
  state.counters["texts"] = static_cast<double>(recorder.texts);
  state.counters["card_frames"] = cardFrames / static_cast<double>(us.size());
  state.counters["draw_mean_us"] = drawUs / static_cast<double>(us.size());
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
    days += game->controller().voyage.游戏天数;
    game.reset();
    state.ResumeTiming();
  }
  state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeVoyageThroughTheScene)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
