// TipQueue: shows short text tips that rise from the bottom of the tips area and stack above the
// ones before. Game code calls the static ShowTipAction and never holds the queue.
#pragma once

#include <map>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/core/runtime.h"
#include "ui/singletons/MonoSingle.h"
#include "ui/tips/TipItem.h"

class TipSlider;

class TipQueue : public MonoSingle<TipQueue> {
 public:
  // Shows a text tip on every live queue; with no queue it does nothing.
  static inline engine::Event<const std::string&> ShowTipAction;
  // RemoveAll rather than a fresh event: ids already handed out stay unique.
  static inline const bool _joinsReset = engine::Globals::OnReset([] { ShowTipAction.RemoveAll(); });

  // Editor-set.
  engine::Prefab _upSliderPrefab;  // template of a rising tip (carries a TipSlider)
  engine::Prefab _breathePrefab;   // never used
  engine::Node* _bgRect = nullptr;  // the area tips live in; its centre is where a new tip appears

  // Shows `tipInfo` at once; an empty text shows nothing. The same text again while its tip is
  // the newest on show renews that tip with the count ("体力点数 +6 ×4") instead of stacking.
  void ShowSliderTip(const std::string& tipInfo);
  // Tips numbered so far (the next tip's number).
  int ShowCount() const { return _showCount; }
  size_t IdleCount(TipType type) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TipItem* GetOne(TipType type);
  // Moves the area to the current TipBand (or back to where it was built).
  void PlaceArea();
  TipSlider* ProduceSlider();
  void BackPool(TipItem* tip);

  std::map<TipType, std::stack<TipItem*>> _tips;
  // Reaches every slider ever made, idle or shown, with the number of the tip just shown.
  engine::Event<int> AddNewTip;
  int _showCount = 0;
  int _subscription = 0;
  std::optional<float> _defaultAreaY;
  std::vector<engine::Ref<TipSlider>> _sliders;  // every slider made, idle or shown
  engine::Ref<TipSlider> _newest;                // the last tip shown, its text and repeats
  std::string _newestText;
  int _repeats = 0;
};
