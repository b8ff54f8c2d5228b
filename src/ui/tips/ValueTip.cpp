/*
 * Runs one floating number as a routine: Show starts it, each frame moves and fades the text, and
 * at the end the tip returns to its pool, or is destroyed if the pool is gone.
 */
#include "ui/tips/ValueTip.h"

#include <algorithm>
#include <string>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/tips/ValueTipManager.h"

void ValueTip::Awake() {
  _rect = node();
  _text = node()->GetComponentInChildren<engine::Text>(true);
  _canvasGroup = node()->GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = node()->AddComponent<engine::CanvasGroup>();
  // Taken once here, so a later change of _yOffset has no effect on this tip.
  _yOffsetVector = {0, _yOffset, 0};
}

std::string ValueTip::Format(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

void ValueTip::Show(engine::Vec3 position, int demageValue) { StartRoutine(ShowRoutine(position, demageValue)); }

void ValueTip::SetWorldPosition(engine::Vec3 position) {
  // A number in the top bar must not float out of the window: the tip stops under the top edge.
  const float highest = engine::Canvas::kHeight - _rect->rect().sizeDelta.y / 2;
  // The height limit applies in canvas space, so the point is converted to the parent's space only
  // afterwards.
  engine::Node* parent = _rect->parent();
  engine::Vec2 local = {position.x, std::min(position.y, highest)};
  if (parent) local = parent->rect().LocalToWorld().Inverse().Apply(local);
  _rect->rect().SetLocalPosition({local.x, local.y, _rect->rect().localZ});
}

engine::Routine ValueTip::ShowRoutine(engine::Vec3 position, int value) {
  if (_text) {
    _text->text = Format(value);
    _text->fontSize = _minTextSize;
  }
  SetWorldPosition(position);
  const engine::Vec3 from = position + _yOffsetVector;
  // Measured from the given point, not from the raised start: an offset of 20 leaves 55 of the 75
  // units to climb.
  const engine::Vec3 target = position + engine::Vec3{0, static_cast<float>(_upOffset), 0};
  float elapsed = 0;
  while (true) {
    const float t = elapsed / _showTime;
    _canvasGroup->alpha = 1 - t;
    // The climb speeds up and ends early: halfway through the time it is half done, and from about
    // 0.71 of the time the tip holds its height while still fading.
    SetWorldPosition(engine::Time::reducedMotion ? from : engine::Lerp(from, target, std::min(2 * t * t, 1.0f)));
    co_await engine::Wait::EndOfFrame();
    elapsed += engine::Time::Presented(engine::Time::deltaTime);
    if (elapsed >= _showTime) {
      if (ValueTipManager* pool = _parent.get())
        pool->BackManager(this);
      else
        engine::Node::Destroy(node());  // no pool to go back to
      co_return;
    }
  }
}
