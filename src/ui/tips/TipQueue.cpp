#include "ui/tips/TipQueue.h"

#include "engine/core/node.h"
#include "engine/platform/announcer.h"
#include "engine/platform/debug_log.h"
#include "ui/tips/TipBand.h"
#include "ui/tips/TipSlider.h"

void TipQueue::Awake() {
  _subscription = ShowTipAction.Add([this](const std::string& text) { ShowSliderTip(text); });
  _tips[TipType::Breathe];
  _tips[TipType::UpSlider];
}

// A destroyed queue leaves the static action, so a later tip never reaches a dead queue.
void TipQueue::OnDestroy() { ShowTipAction.Remove(_subscription); }

void TipQueue::ShowSliderTip(const std::string& tipInfo) {
  if (tipInfo.empty()) return;
  if (TipSlider* newest = _newest.get(); newest && newest->node()->activeSelf() && tipInfo == _newestText) {
    const std::string counted = tipInfo + " ×" + std::to_string(++_repeats);
    engine::Announcer::Say(counted);
    newest->Renew(counted);
    return;
  }
  engine::Announcer::Say(tipInfo);
  PlaceArea();
  TipItem* tip = GetOne(TipType::UpSlider);
  if (!tip) return;
  tip->Show(_showCount, tipInfo);
  AddNewTip(_showCount);
  ++_showCount;
  _newest = engine::Ref<TipSlider>(static_cast<TipSlider*>(tip));
  _newestText = tipInfo;
  _repeats = 1;
  // A band with room is a panel's: its tips go when it closes. Older tips that would climb past
  // its room make way.
  if (const TipBand* band = TipBand::Current(); band && band->room > 0) {
    _newest->BelongTo(band);
    for (const auto& ref : _sliders)
      if (TipSlider* s = ref.get(); s && s != tip && s->node()->activeSelf() && s->TargetTop() > band->room) s->Leave();
  }
}

// The area follows the screen's band; the place it was built at is the default.
void TipQueue::PlaceArea() {
  if (!_bgRect) return;
  auto& area = _bgRect->rect();
  if (!_defaultAreaY) _defaultAreaY = area.anchoredPosition.y;
  const TipBand* band = TipBand::Current();
  area.anchoredPosition.y = band ? band->baseY : *_defaultAreaY;
}

size_t TipQueue::IdleCount(TipType type) const {
  auto it = _tips.find(type);
  return it == _tips.end() ? 0 : it->second.size();
}

TipItem* TipQueue::GetOne(TipType type) {
  auto& idle = _tips[type];
  if (idle.empty()) return type == TipType::UpSlider ? ProduceSlider() : nullptr;
  TipItem* tip = idle.top();
  idle.pop();
  tip->node()->SetActive(true);
  return tip;
}

TipSlider* TipQueue::ProduceSlider() {
  // A missing template is a scene fault: the tip is dropped rather than failing the caller's rule.
  if (!_upSliderPrefab || !_bgRect) {
    engine::DebugLog::Error("TipQueue has no tip template or tips area; tip dropped");
    return nullptr;
  }
  engine::Node* made = engine::Instantiate(_upSliderPrefab, _bgRect);
  auto* slider = made->GetComponent<TipSlider>();
  if (!slider) {
    engine::DebugLog::Error("TipQueue's tip template has no TipSlider; tip dropped");
    engine::Node::Destroy(made);
    return nullptr;
  }
  made->SetParent(_bgRect);
  auto& r = made->rect();
  r.anchorMin = r.anchorMax = {0.5f, 0};
  r.SetLocalPosition({0, 0, 0});
  r.localScale = {1, 1, 1};
  r.localEulerAngles = {};
  slider->BackPool = [queue = engine::Ref<TipQueue>(this)](TipItem* tip) {
    if (TipQueue* q = queue.get()) q->BackPool(tip);
  };
  _sliders.emplace_back(slider);
  AddNewTip.Add([ref = engine::Ref<TipSlider>(slider)](int lastIndex) {
    if (TipSlider* s = ref.get()) s->WhenAddTip(lastIndex);
  });
  return slider;
}

void TipQueue::BackPool(TipItem* tip) {
  _tips[tip->Type()].push(tip);
  tip->node()->SetActive(false);
}
