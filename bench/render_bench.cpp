// Drawing a busy screen offscreen at 540 × 960: 200 widgets, 50 of them labels; once the first
// frame has rasterised every label, the text cache makes labels one copy each. Goal: ≤ 4 ms per
// frame. (Process start to first frame, fonts and backend included: startup_bench.)
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/graphic.h"

using namespace engine;

namespace {

const char* const kWords[] = {"健康", "体力", "物资", "里程", "疾病", "风暴", "饥荒", "补给卡", "治疗卡", "休整卡"};

// A screen like a busy game page: background, 10 panels with rows of icons, bars and labels.
void BuildScreen(Scene& scene) {
  Node* canvas = scene.CreateRoot("Canvas");
  canvas->rect().Stretch();
  Node* sea = canvas->AddChild("Sea");
  sea->rect().Stretch();
  sea->AddComponent<Image>()->color = Color::Hex(0x0B2545);
  int widgets = 1, texts = 0;
  for (int panel = 0; panel < 10; ++panel) {
    Node* p = canvas->AddChild("Panel");
    p->rect().Place({0, 0}, {40 + (panel % 2) * 520.0f, 40 + (panel / 2) * 370.0f}, {480, 340});
    auto* paper = p->AddComponent<Image>();
    paper->color = Color::Hex(0xEAD7B1);
    paper->cornerRadius = 28;
    ++widgets;
    for (int row = 0; row < 5; ++row) {
      float y = 20 + row * 62.0f;
      Node* icon = p->AddChild("Icon");
      icon->rect().Place({0, 0}, {20, y}, {48, 48});
      auto* dot = icon->AddComponent<Image>();
      dot->color = Color::Hex(0xE0872F);
      dot->cornerRadius = 24;
      Node* bar = p->AddChild("Bar");
      bar->rect().Place({0, 0}, {300, y + 12}, {160, 24});
      auto* fill = bar->AddComponent<Image>();
      fill->color = Color::Hex(0x2E8B57);
      fill->type = Image::Type::Filled;
      fill->fillAmount = 0.2f * (row + 1);
      Node* marker = p->AddChild("Marker");
      marker->rect().Place({0, 0}, {280, y + 12}, {12, 24});
      marker->AddComponent<Image>()->color = Color::Hex(0x13315C);
      Node* label = p->AddChild("Label");
      label->rect().Place({0, 0}, {84, y}, {200, 48});
      auto* text = label->AddComponent<Text>();
      text->text = std::string(kWords[(panel + row) % 10]) + " " + std::to_string(panel * 100 + row * 7);
      text->fontSize = 36;
      text->hAlign = HAlign::Left;
      text->color = Color::Hex(0x3B2A1A);
      widgets += 4;
      ++texts;
    }
  }
  // 1 + 10 panels + 10 × 5 rows × 4 widgets = 211; trim the extra markers to land on 200.
  for (int i = 0; widgets > 200; ++i) {
    Node* p = canvas->GetChild(1 + i % 10);
    Node::DestroyImmediate(p->Find("Marker"));
    --widgets;
  }
  (void)texts;
}

void BM_RenderSteadyState(benchmark::State& state) {
  Runtime rt;
  rt.scenes().Register("Screen", BuildScreen);
  rt.scenes().LoadSceneNow("Screen");
  OffscreenBackend shot(540, 960);
  shot.Render();
  for (auto _ : state) shot.Render();
  state.counters["cached_texts"] = static_cast<double>(shot.cachedTexts());
}
BENCHMARK(BM_RenderSteadyState)->Unit(benchmark::kMillisecond);

}  // namespace
