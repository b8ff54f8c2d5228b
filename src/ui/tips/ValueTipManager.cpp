#include "ui/tips/ValueTipManager.h"

#include <stdexcept>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"

void ValueTipManager::Awake() {
  _rect = node();
  MonoPool<ValueTip>::Awake();
  _transSubscription = ShowTipTransform.Add([this](engine::Node* n, int v) { ShowTipTrans(n, v); });
  _rectSubscription = ShowTipRectTransform.Add([this](engine::Vec3 p, int v) { ShowTipRect(p, v); });
}

// A destroyed manager leaves the static actions, so later calls never reach a dead pool.
void ValueTipManager::OnDestroy() {
  ShowTipTransform.Remove(_transSubscription);
  ShowTipRectTransform.Remove(_rectSubscription);
}

ValueTip* ValueTipManager::Product() {
  if (!_prefab) throw std::logic_error("ValueTipManager has no value-tip template");
  engine::Node* made = engine::Instantiate(_prefab, _rect);
  auto* tip = made->GetComponent<ValueTip>();
  if (!tip) throw std::logic_error("ValueTipManager's value-tip template has no ValueTip");
  auto& r = made->rect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.SetLocalPosition({0, 0, 0});
  r.localScale = {1, 1, 1};
  r.localEulerAngles = {};
  tip->Init(this);
  return tip;
}

// A value tip is feedback only: a pool that cannot make one logs it and the rule goes on.
ValueTip* ValueTipManager::Take() {
  try {
    return GetChild();
  } catch (const std::logic_error& e) {
    engine::DebugLog::Error(std::string(e.what()) + "; value tip dropped");
    return nullptr;
  }
}

void ValueTipManager::ShowTipRect(engine::Vec3 position, int value) {
  ValueTip* tip = Take();
  if (!tip) return;
  tip->node()->SetParent(_rect);
  tip->Show(position, value);
}

// The canvas is the screen, so a node's world position is already its screen point. The tip
// stays where the pool put it (a root of the scene).
void ValueTipManager::ShowTipTrans(engine::Node* target, int value) {
  if (!target) return;
  const engine::Vec2 p = target->rect().WorldPosition();
  ValueTip* tip = Take();
  if (!tip) return;
  tip->Show({p.x, p.y, 0}, value);
}
