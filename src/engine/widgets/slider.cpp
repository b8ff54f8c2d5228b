/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Pointer input
 * becomes a fraction of the track first, then takes the same path as values set from code, ending
 * in Set. Set stores the value and moves the anchors before it notifies, so listeners see both up
 * to date.
 */
#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"

namespace engine {

void Slider::Start() { Set(_value, false); }

bool Slider::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

float Slider::normalizedValue() const {
  return maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

bool Slider::Set(float v, bool notify) {
  // Ordered bounds are a precondition of std::clamp, so a reversed range is sorted first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN fails every comparison and would pass through the clamp unchanged.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != _value;
  _value = v;
  Apply();  // also when unchanged: the range may have moved under the same value
  if (changed && notify) onValueChanged.Invoke(v);
  return changed;
}

void Slider::Apply() {
  const float t = normalizedValue();
  if (fillRect) fillRect->rect().anchorMax.x = t;
  if (handleRect) handleRect->rect().anchorMin.x = handleRect->rect().anchorMax.x = t;
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  // The track is the fill's parent when there is one (the handle travels along the same line).
  const Node* track = fillRect && fillRect->parent() ? fillRect->parent() : node();
  const RectTransform& rt = track->rect();
  // On a track whose rect starts at -100 and is 200 wide, a local x of 50 gives 0.75.
  Vec2 local = rt.LocalToWorld().Inverse().Apply(canvasPoint);
  Rect r = rt.rect();
  if (r.width > 0) SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
