#include "ui/tips/TipsLayout.h"

#include "engine/core/scene.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"

namespace {
constexpr float kTipWidth = 760, kTipHeight = 96;
}

engine::Node* BuildTipTemplate(engine::Node* parent) {
  engine::Node* n = parent->AddChild("tip");
  n->rect().sizeDelta = {kTipWidth, kTipHeight};
  n->AddComponent<engine::CanvasGroup>();
  auto* back = n->AddComponent<engine::Image>();
  back->color = look::kNavy.WithAlpha(0.92f);
  back->cornerRadius = 24;
  auto* slider = n->AddComponent<TipSlider>();
  slider->_text = look::AddLabel(n, "text", "", 42, look::kParchmentLight, {0, 0}, {kTipWidth, kTipHeight});
  return n;
}

TipQueue* BuildTipLayer(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("Tips");
  root->rect().Stretch();
  engine::Node* area = root->AddChild("area");
  area->rect().anchorMin = area->rect().anchorMax = {0.5f, 0};
  area->rect().anchoredPosition = {0, 700};
  area->rect().sizeDelta = {1080, 1000};
  auto* queue = root->AddComponent<TipQueue>();
  queue->_bgRect = area;
  queue->_upSliderPrefab = BuildTipTemplate;
  return queue;
}
