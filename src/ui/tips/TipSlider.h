// TipSlider: the rising text tip. It climbs from its start towards a target that every newer tip
// raises by one tip height (so tips stack), stays opaque for a second, fades over two more and
// then goes back to its queue.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/tips/TipItem.h"

class TipBand;

class TipSlider : public TipItem {
 public:
  engine::Vec3 _hidePos{0, 100, 0};  // local target of the newest tip
  engine::Vec3 _startSpeed{};        // units per second, blended towards _upSpeed
  engine::Vec3 _upSpeed{};
  float _animShowTime = 1.0f;  // opaque, rising
  float _animHideTime = 2.0f;  // fading

  void Show(int index, const std::string& content) override;
  void Renew(const std::string& content) override;
  // Fades out within a quarter second (its place is wanted by newer tips).
  void Leave();
  // Belongs to the panel carrying `band` (nullptr: to no panel) and leaves once that panel is
  // closed, rather than linger over what the player turns to next.
  void BelongTo(const TipBand* band);
  // Where its top edge will be once it has risen, above the tip area's base.
  float TargetTop() const { return _targetPos.y + Height() / 2; }
  // A tip numbered lastIndex was just shown: older tips aim one tip height higher per newer tip.
  void WhenAddTip(int lastIndex);
  engine::Vec3 TargetPos() const { return _targetPos; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Height() const;

  engine::Vec3 _targetPos{};
  float _hideProcess = 0;
  float _leaveTime = -1;  // seconds into an early exit; negative while it has none
  engine::Ref<const TipBand> _panel;
  bool _ofPanel = false;
};
