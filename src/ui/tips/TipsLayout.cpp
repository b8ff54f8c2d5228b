#include "ui/tips/TipsLayout.h"

#include "engine/core/scene.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"

namespace {
constexpr float kTipMinWidth = 480, kTipMaxWidth = 960, kTipHeight = 112, kTipPadding = 48;
constexpr float kGap = 4;   // half the clear space between stacked tips
constexpr float kEdge = 5;  // the parchment edge that sets the strip off whatever lies beneath
}  // namespace

engine::Node* BuildTipTemplate(engine::Node* parent) {
  engine::Node* n = parent->AddChild("tip");
  n->rect().sizeDelta = {kTipMinWidth, kTipHeight};
  n->AddComponent<engine::CanvasGroup>();
  // A soft shadow and a parchment edge under an opaque navy strip: readable over sea and paper alike.
  engine::Node* shadow = n->AddChild("Shadow");
  shadow->rect().Stretch();
  shadow->rect().SetOffsets({kGap, kGap - 6}, {-kGap, -kGap - 6});
  auto* shadowImage = shadow->AddComponent<engine::Image>();
  shadowImage->color = look::kNight.WithAlpha(0.45f);
  shadowImage->cornerRadius = kTipHeight / 2 - kGap;
  engine::Node* edge = n->AddChild("Edge");
  edge->rect().Stretch();
  edge->rect().SetOffsets({kGap, kGap}, {-kGap, -kGap});
  auto* edgeImage = edge->AddComponent<engine::Image>();
  edgeImage->color = look::kParchment;
  edgeImage->cornerRadius = kTipHeight / 2 - kGap;
  engine::Node* face = n->AddChild("Face");
  face->rect().Stretch();
  face->rect().SetOffsets({kGap + kEdge, kGap + kEdge}, {-kGap - kEdge, -kGap - kEdge});
  auto* faceImage = face->AddComponent<engine::Image>();
  faceImage->color = look::kNavy;
  faceImage->cornerRadius = kTipHeight / 2 - kGap - kEdge;
  auto* slider = n->AddComponent<TipSlider>();
  slider->_text = look::AddLabel(n, "text", "", 44, look::kParchmentLight, {0, 0}, {kTipMinWidth, kTipHeight});
  slider->_text->bold = true;
  engine::Node* label = slider->_text->node();
  label->rect().Stretch();
  label->rect().SetOffsets({kTipPadding, 0}, {-kTipPadding, 0});
  slider->_widthRange = {kTipMinWidth, kTipMaxWidth};
  slider->_textPadding = kTipPadding;
  return n;
}

TipQueue* BuildTipLayer(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("Tips");
  root->rect().Stretch();
  // Tips only tell: a tap on one reaches the control beneath.
  root->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  engine::Node* area = root->AddChild("area");
  area->rect().anchorMin = area->rect().anchorMax = {0.5f, 0};
  area->rect().anchoredPosition = {0, 700};
  area->rect().sizeDelta = {1080, 1000};
  auto* queue = root->AddComponent<TipQueue>();
  queue->_bgRect = area;
  queue->_upSliderPrefab = BuildTipTemplate;
  return queue;
}
