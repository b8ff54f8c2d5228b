/*
 * Takes a component through waking, enabling, starting and disabling, and keeps hold of its
 * routines. Activate wakes it once and passes to Enable, which registers it with the runtime and
 * queues its Start; Deactivate reverses this. The _live flag marks the time in between and decides
 * whether new routines are accepted.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/routine/routine.h"

namespace engine {

Component::~Component() {
  if (Runtime::Exists()) Runtime::Current().UnregisterUpdate(this);
  for (auto& co : _routines) co->alive = false;
  _routines.clear();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is stored even when the node is inactive; Activate reads it later. Disabling this way
  // leaves routines in place, unlike Deactivate.
  if (!_awake || !_node || !_node->activeInHierarchy() || _destroyPending) return;
  if (enabled) {
    Enable();
  } else if (_live) {
    // Cleared before the hook, so OnDisable cannot start a routine.
    _live = false;
    Runtime::Current().UnregisterUpdate(this);
    OnDisable();
  }
}

void Component::SetUpdating(bool on) {
  _noUpdate = !on;
  if (!Runtime::Exists()) return;
  if (on && _live) Runtime::Current().RegisterUpdate(this);
  if (!on) Runtime::Current().DropUpdate(this);
}

void Component::Activate() {
  if (_destroyPending) return;
  // While a tree is being built, waking waits for EndBuild.
  if (Runtime::Current().building()) {
    Runtime::Current().QueueActivation(this);
    return;
  }
  if (!_awake) {
    _awake = true;
    Awake();
    // Awake may have switched the node off or destroyed the component.
    if (!_node->activeInHierarchy() || _destroyPending) return;
  }
  if (_enabled && !_live) Enable();
}

void Component::Enable() {
  _live = true;
  auto& rt = Runtime::Current();
  rt.RegisterUpdate(this);
  // A component disabled and enabled again before its Start ran is still queued, so it is not
  // queued twice.
  if (!_started && !_startPending) {
    _startPending = true;
    rt.QueueStart(this);
  }
  OnEnable();
}

void Component::Deactivate() {
  StopAllRoutines();
  if (!_live) return;
  _live = false;
  Runtime::Current().UnregisterUpdate(this);
  OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  if (!_live) {
    // Release handed the frame over, so a refused routine must be destroyed here or it would leak.
    h.destroy();
    DebugLog::Error("StartRoutine on an inactive component of " + (_node ? _node->name : std::string("?")));
    return {};
  }
  auto co = std::make_shared<CoState>();
  co->root = h;
  co->host = this;
  h.promise().co = co.get();
  _routines.push_back(co);
  Runtime::Current().scheduler().Start(co);
  return co;
}

void Component::StopRoutine(const RoutineHandle& routine) {
  auto co = routine.lock();
  if (!co || co->host != this) return;
  co->alive = false;
  if (co->running == 0) ReleaseRoutine(co.get());
}

void Component::StopAllRoutines() {
  if (_routines.empty()) return;
  auto routines = std::move(_routines);
  _routines.clear();
  for (auto& co : routines) {
    co->alive = false;
    // A routine stopping itself is on the stack: keep its frame until its resumption returns.
    if (co->running > 0) _routines.push_back(co);
  }
}

void Component::ReleaseRoutine(CoState* co) {
  auto it = std::find_if(_routines.begin(), _routines.end(), [co](auto& p) { return p.get() == co; });
  if (it != _routines.end()) _routines.erase(it);
}

void Component::Destroy(Component* c) {
  if (!c || c->_destroyPending) return;
  c->_destroyPending = true;
  Runtime::Current().QueueDestroy(c);
}

}  // namespace engine
