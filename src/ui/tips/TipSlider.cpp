/*
 * Moves a tip up to its target, fades it and hands it back through BackPool. Show resets the
 * target and clocks, WhenAddTip raises the target, and Update does the rest each frame, including
 * the early exit that Leave starts.
 */
#include "ui/tips/TipSlider.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "ui/tips/TipBand.h"

float TipSlider::Height() const { return _rect->rect().rect().height; }

void TipSlider::Awake() {
  TipItem::Awake();
  _hidePos = {0, 100, 0};
  const float h = Height();
  _startSpeed = {0, 3 * h / _animShowTime, 0};
  _upSpeed = {0, 5 * h / _animShowTime, 0};
}

void TipSlider::Show(int index, const std::string& content) {
  TipItem::Show(index, content);
  _index = index;
  _targetPos = _hidePos;
  _hideProcess = 0;
  _leaveTime = -1;
  _panel = {};
  _ofPanel = false;
}

void TipSlider::Renew(const std::string& content) {
  TipItem::Renew(content);
  _hideProcess = 0;
  _leaveTime = -1;
}

void TipSlider::BelongTo(const TipBand* band) {
  _panel = band;
  _ofPanel = band != nullptr;
}

void TipSlider::Leave() {
  // A second call must not restart an exit already running.
  if (_leaveTime < 0) _leaveTime = 0;
}

void TipSlider::WhenAddTip(int lastIndex) {
  // With height 112, tip 3 aims at 100 + 112 * 2 = 324 once tip 5 is shown; tip 5 itself stays at
  // 100.
  if (_index < lastIndex) _targetPos = {0, _hidePos.y + Height() * static_cast<float>(lastIndex - _index), 0};
}

void TipSlider::Update() {
  const float dt = engine::Time::Presented(engine::Time::deltaTime);
  // TipItem::Update is not called from here, so the time is counted once.
  _showTime += dt;
  auto& r = _rect->rect();
  engine::Vec3 local = r.localPosition();
  if (_targetPos.y > local.y && engine::Time::reducedMotion) {
    r.SetLocalPosition({local.x, _targetPos.y, local.z});  // in place, without the glide
  } else if (_targetPos.y > local.y) {
    const float x = std::clamp(_showTime / _animShowTime, 0.0f, 1.0f);
    const float blend = x * x * (3 - 2 * x);  // smoothstep
    r.SetLocalPosition(local + engine::Lerp(_startSpeed, _upSpeed, blend) * dt);
  }
  if (_showTime > _animShowTime) {
    _hideProcess = std::clamp((_showTime - _animShowTime) / _animHideTime, 0.0f, 1.0f);
    _canvasGroup->alpha = 1 - _hideProcess;
    if (_hideProcess >= 1 && BackPool) BackPool(this);
  }
  if (_ofPanel && _leaveTime < 0) {
    const TipBand* panel = _panel.get();
    if (!panel || !panel->isActiveAndEnabled()) Leave();
  }
  // The fade above may just have handed the tip back, which deactivates its node; without this
  // check it could enter the idle stack twice.
  if (_leaveTime >= 0 && node()->activeSelf()) {
    constexpr float kLeaveSeconds = 0.25f;
    _leaveTime += dt;
    // The lower alpha wins, so leaving never brightens a tip already fading.
    _canvasGroup->alpha = std::min(_canvasGroup->alpha, std::max(0.0f, 1 - _leaveTime / kLeaveSeconds));
    if (_leaveTime >= kLeaveSeconds && BackPool) BackPool(this);
  }
}
