// Tip queue under load: 100 tips raised in one frame, then frames stepped until every tip is
// back in its stack (the sliders are made in the first round and reused afterwards).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"

namespace {

engine::Node* TipTemplate(engine::Node* parent) {
  engine::Node* n = parent->AddChild("tip");
  n->rect().sizeDelta = {600, 80};
  n->AddComponent<engine::CanvasGroup>();
  auto* slider = n->AddComponent<TipSlider>();
  slider->_text = n->AddComponent<engine::Text>();
  return n;
}

void BM_HundredTipsUntilAllPooled(benchmark::State& state) {
  engine::DebugLog::SetEcho(false);
  engine::Runtime rt;
  TipQueue* queue;
  {
    engine::BuildScope scope;
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot("tips");
    engine::Node* area = root->AddChild("area");
    area->rect().Stretch();
    queue = root->AddComponent<TipQueue>();
    queue->_bgRect = area;
    queue->_upSliderPrefab = TipTemplate;
  }
  const std::string texts[] = {"技能加点成功", "物资已达到上限", "体力不足"};
  int frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) TipQueue::ShowTipAction(texts[i % 3]);
    while (queue->IdleCount(TipType::UpSlider) < 100) {
      rt.Tick(1.0 / 60.0);
      ++frames;
    }
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  engine::DebugLog::SetEcho(true);
}
BENCHMARK(BM_HundredTipsUntilAllPooled)->Unit(benchmark::kMillisecond);

}  // namespace
