// Runtime: the frame loop. Tick(dt) runs one frame in a fixed order:
//   input hooks → physics steps (FixedUpdate, then step waits) → pointer hooks → Start/Update →
//   routines → tween hooks → task continuations → scene loads → render hooks → end-of-frame waits →
//   deferred destruction → end-frame hooks (the prefs commit).
// One runtime exists at a time; tests make their own.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class Component;
class Scheduler;

enum class FramePhase { Input, Pointer, Tweens, Render, EndFrame };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();
  // Unique among the runtimes of the process: a later runtime may reuse an earlier one's address.
  unsigned long serial() const { return _serial; }

  void Tick(double dt);
  // Ticks `seconds` of frames of `dt` each.
  void Advance(double seconds, double dt = 1.0 / 60.0);
  // Ticks until pred() or maxFrames frames; returns pred().
  bool TickUntil(const std::function<bool()>& pred, int maxFrames = 100000, double dt = 1.0 / 60.0);

  // Virtual seconds the runtime can go without a frame, as far as its waits know: 0 while a
  // frame-by-frame wait, a Start, a destruction, a scene load, a FixedUpdate or an Update is
  // outstanding (but an Update that follows input only: SetUpdateFollowsInput), else the time to
  // the next timer (infinity: none).
  double QuietSeconds() const;

  SceneManager& scenes() { return *_scenes; }
  Scheduler& scheduler() { return *_scheduler; }

  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  // While a build scope is open, components of active nodes are woken only when it closes, so a
  // builder can wire references before any Awake runs.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  bool building() const { return _buildDepth > 0; }

  bool quitRequested = false;
  // The end-of-frame commit of the prefs store failed (full disk, say): once per failure, with the
  // store's message. The changes stay pending and every frame tries again.
  Event<const std::string&> onSaveFailed;

 private:
  friend class Component;
  friend class Node;

  void QueueActivation(Component* c) { _deferredActivations.push_back(c); }
  void RegisterUpdate(Component* c);
  void UnregisterUpdate(Component* c);
  // Takes it off the per-frame list only (its physics steps go on).
  void DropUpdate(Component* c);
  void QueueStart(Component* c) { _pendingStarts.push_back(c); }
  void QueueDestroy(Node* n) { _destroyNodes.push_back(n); }
  void QueueDestroy(Component* c) { _destroyComponents.push_back(c); }

  void RunPendingStarts();
  void RunPhysics();
  void RunUpdates();
  // Calls `hook` on the started components of an update list (`slot`: their index in it).
  void RunEach(std::vector<Component*>& list, int Component::*slot, bool Component::*unused,
               void (Component::*hook)());
  void RunDestroys();
  void RunHooks(FramePhase phase);
  void Compact();

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
  };

  unsigned long _serial;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<SceneManager> _scenes;
  // A deque: a hook that adds one while it runs keeps its own storage. Removal while hooks run only
  // marks the entry; it is erased once no phase is running.
  std::deque<Hook> _hooks;
  int _nextHook = 0;
  int _hooksRunning = 0;
  bool _hooksRemoved = false;
  int _buildDepth = 0;
  double _physicsDebt = 0;
  std::vector<Ref<Component>> _deferredActivations;
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Component*> _updates;
  std::vector<Component*> _fixedUpdates;
  size_t _holes = 0;
  std::string _saveError;  // the failure the store last reported, logged once until it changes
  std::vector<Ref<Node>> _destroyNodes;
  std::vector<Ref<Component>> _destroyComponents;
};

// Opens a build scope for its lifetime.
class BuildScope {
 public:
  BuildScope() { Runtime::Current().BeginBuild(); }
  ~BuildScope() { Runtime::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// A prefab: a builder that makes a fresh copy of a node tree under `parent`.
using Prefab = std::function<Node*(Node* parent)>;
// Calls the prefab inside a build scope, so the copy wakes only once it is complete.
Node* Instantiate(const Prefab& prefab, Node* parent);

}  // namespace engine
