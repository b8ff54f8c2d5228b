// ValueTipManager: the pool of value tips. Game code calls the static ShowTipRectTransform (a point
// of the screen) or ShowTipTransform (a node) and never holds the manager.
#pragma once

#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/core/math.h"
#include "ui/singletons/MonoPool.h"
#include "ui/tips/ValueTip.h"

class ValueTipManager : public MonoPool<ValueTip> {
 public:
  // Shows a value tip at a canvas point on every live manager; with none it does nothing.
  static inline engine::Event<engine::Vec3, int> ShowTipRectTransform;
  // Shows a value tip at a node's position on every live manager; with none it does nothing.
  static inline engine::Event<engine::Node*, int> ShowTipTransform;
  static inline const bool _joinsReset = engine::Globals::OnReset([] {
    ShowTipRectTransform.RemoveAll();
    ShowTipTransform.RemoveAll();
  });

  void BackManager(ValueTip* tip) { BackPool(tip); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Throws std::logic_error when no template is set.
  ValueTip* Product() override;

 private:
  void ShowTipRect(engine::Vec3 position, int value);
  void ShowTipTrans(engine::Node* target, int value);
  // A tip from the pool, or none (logged) when the pool has no template.
  ValueTip* Take();

  engine::Node* _rect = nullptr;  // parent of shown tips
  int _rectSubscription = 0;
  int _transSubscription = 0;
};
