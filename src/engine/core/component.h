// Component: behaviour attached to a node. The runtime calls the hooks below in the order a
// component-based engine does; a component that does not override Update/FixedUpdate costs nothing
// per frame (the base version reports itself unused on its first call and is dropped from the list).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Node;
class Routine;
struct CoState;
using RoutineHandle = std::weak_ptr<CoState>;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node* node() const { return _node; }
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, awake, and its node active in the hierarchy.
  bool isActiveAndEnabled() const { return _live; }
  // Whether the runtime calls its Update / FixedUpdate each frame / physics step now.
  bool updating() const { return _updateSlot >= 0; }
  bool fixedUpdating() const { return _fixedSlot >= 0; }

  // Runs the routine until its first wait; it lives as long as this component's node stays active.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();
  size_t runningRoutines() const { return _routines.size(); }

  // Destroys this component at the end of the frame.
  static void Destroy(Component* c);

 protected:
  // Once, when the component first becomes part of an active tree.
  virtual void Awake() {}
  // Once, before the first Update (and first FixedUpdate) after it was enabled.
  virtual void Start() {}
  // Each time it becomes enabled in an active tree.
  virtual void OnEnable() {}
  // Each time it stops being enabled in an active tree (also before destruction).
  virtual void OnDisable() {}
  // Once per frame while enabled.
  virtual void Update() { _noUpdate = true; }
  // Once per physics step while enabled.
  virtual void FixedUpdate() { _noFixedUpdate = true; }
  // Once, when destroyed, if Awake ran.
  virtual void OnDestroy() {}

  // Per-frame work on demand, for a component that overrides Update but has nothing to do most of
  // the time (a short animation): off, it leaves the per-frame list at once; on, its Update runs
  // again from the next frame while it is live. The choice survives disabling and enabling.
  void SetUpdating(bool on);
  // For an Update that only follows what input or other code changed (layout, focus, a tap),
  // never the clock: a window whose picture stands still may sleep over it until its next timer.
  // Every other Update and FixedUpdate keeps the window ticking frame by frame.
  void SetUpdateFollowsInput() { _updateFollowsInput = true; }

 private:
  friend class Node;
  friend class Runtime;
  friend struct CoState;
  friend class Scheduler;

  void Activate();
  void Deactivate();
  void Enable();
  void ReleaseRoutine(CoState* co);

  Node* _node = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _live = false;
  bool _destroyPending = false;
  bool _noUpdate = false;
  bool _updateFollowsInput = false;
  bool _noFixedUpdate = false;
  bool _startPending = false;
  int _updateSlot = -1;
  int _fixedSlot = -1;
  std::vector<std::shared_ptr<CoState>> _routines;
};

}  // namespace engine
