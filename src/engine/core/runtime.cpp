/*
 * Drives one runtime at a time, reached through Current(), and moves the whole engine forward by
 * one frame per Tick. A frame goes from input through physics, updates, timers and tweens to
 * rendering, then to queued destruction and saving. Components sit in the update lists as raw
 * pointers and remember their own slot, so leaving just blanks an entry; Compact closes the gaps
 * once no pass is running. Starts, destructions and activations made during a build wait in queues
 * that hold Refs, so an object that died meanwhile is skipped.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/routine/scheduler.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
unsigned long g_lastSerial = 0;
}

Runtime::Runtime() : _serial(++g_lastSerial) {
  if (g_current) throw std::logic_error("a Runtime exists already");
  // Set before the scheduler and scene manager are made, so Current() already answers during their
  // construction.
  g_current = this;
  Time::deltaTime = 0;
  Time::time = 0;
  Time::fixedTime = 0;
  Time::frameCount = 0;
  Time::presentationSpeed = 1;
  _scheduler = std::make_unique<Scheduler>();
  _scenes = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
  // Scenes unload while Current() and the scheduler still exist, since destroy hooks may reach for
  // either. The scheduler is freed last.
  _scenes->UnloadAll();
  _scheduler->Clear();
  _scenes.reset();
  _updates.clear();
  _fixedUpdates.clear();
  g_current = nullptr;
  _scheduler.reset();
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no Runtime");
  return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  _hooks.push_back({++_nextHook, phase, std::move(hook)});
  return _nextHook;
}

void Runtime::RemoveHook(int id) {
  for (Hook& h : _hooks)
    if (h.id == id) h.removed = true;
  _hooksRemoved = true;
  // While hooks run, the entry is only marked: erasing would shift the indices RunHooks is walking
  // and could destroy the function being called.
  if (_hooksRunning == 0) {
    std::erase_if(_hooks, [](const Hook& h) { return h.removed; });
    _hooksRemoved = false;
  }
}

void Runtime::RunHooks(FramePhase phase) {
  struct Running {
    Runtime& rt;
    explicit Running(Runtime& r) : rt(r) { ++rt._hooksRunning; }
    ~Running() {
      // Hooks can run inside hooks; the outermost run alone erases. As a destructor it also does
      // so when a hook throws.
      if (--rt._hooksRunning > 0 || !rt._hooksRemoved) return;
      std::erase_if(rt._hooks, [](const Hook& h) { return h.removed; });
      rt._hooksRemoved = false;
    }
  } running(*this);
  // By index: hooks added meanwhile run too; removed ones stay in place (marked) until the end.
  for (size_t i = 0; i < _hooks.size(); ++i) {
    Hook& h = _hooks[i];
    if (h.phase == phase && !h.removed) h.fn();
  }
}

void Runtime::EndBuild() {
  if (--_buildDepth > 0) return;
  // Only the outermost build gets here. The list is moved out first, so a build ended by one of
  // these activations does not go through the same components again.
  auto pending = std::move(_deferredActivations);
  _deferredActivations.clear();
  for (auto& ref : pending)
    if (Component* c = ref.get(); c && c->node()->activeInHierarchy()) c->Activate();
}

void Runtime::RegisterUpdate(Component* c) {
  // A slot of -1 means not listed, so registering twice adds nothing. A component whose base
  // Update once ran stays off the list for good.
  if (!c->_noUpdate && c->_updateSlot < 0) {
    c->_updateSlot = static_cast<int>(_updates.size());
    _updates.push_back(c);
  }
  if (!c->_noFixedUpdate && c->_fixedSlot < 0) {
    c->_fixedSlot = static_cast<int>(_fixedUpdates.size());
    _fixedUpdates.push_back(c);
  }
}

void Runtime::DropUpdate(Component* c) {
  if (c->_updateSlot < 0) return;
  // A hole instead of an erase: other components' slots stay valid, and so does the index of a
  // pass under way.
  _updates[c->_updateSlot] = nullptr;
  c->_updateSlot = -1;
  ++_holes;
}

void Runtime::UnregisterUpdate(Component* c) {
  DropUpdate(c);
  if (c->_fixedSlot >= 0) {
    _fixedUpdates[c->_fixedSlot] = nullptr;
    c->_fixedSlot = -1;
    ++_holes;
  }
}

void Runtime::RunPendingStarts() {
  // A Start may enable further components; the loop repeats until none is waiting, so those start
  // in the same call.
  while (!_pendingStarts.empty()) {
    auto batch = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      c->_startPending = false;
      if (c->_started || !c->_live) continue;  // disabled before its Start: runs when enabled again
      c->_started = true;
      c->Start();
    }
  }
}

void Runtime::RunPhysics() {
  // The cap limits how many steps a long frame can cause. The remainder carries over: with a step
  // of 0.02, a frame of 0.05 within the cap runs two steps and leaves 0.01.
  _physicsDebt += std::min<double>(Time::deltaTime, Time::maximumDeltaTime);
  const double step = Time::fixedDeltaTime;
  if (step <= 0) return;  // physics switched off
  // The tolerance keeps rounding in the repeated subtraction from delaying a step that is due.
  while (_physicsDebt >= step - 1e-9) {
    _physicsDebt -= step;
    Time::fixedTime += step;
    RunPendingStarts();
    RunEach(_fixedUpdates, &Component::_fixedSlot, &Component::_noFixedUpdate, &Component::FixedUpdate);
    _scheduler->RunFixedStep();
  }
}

void Runtime::RunUpdates() {
  RunPendingStarts();
  RunEach(_updates, &Component::_updateSlot, &Component::_noUpdate, &Component::Update);
}

void Runtime::RunEach(std::vector<Component*>& list, int Component::*slot, bool Component::*unused,
                      void (Component::*hook)()) {
  // Those registered meanwhile wait for the next pass; those leaving leave a hole (see Compact).
  const size_t n = list.size();
  // Components not yet started are passed over. The component is read again after its hook, so a
  // hook must not free its own component; Destroy waits for RunDestroys.
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->_started) continue;
    (c->*hook)();
    // The hook may have taken the component off the list itself, in which case the slot is already
    // negative.
    if (c->*unused && c->*slot >= 0) {  // the base version ran: it never needs calling again
      list[c->*slot] = nullptr;
      c->*slot = -1;
      ++_holes;
    }
  }
}

void Runtime::RunDestroys() {
  // OnDestroy may queue more objects, so this repeats until both queues are empty. A queued child
  // that went with its parent reads as null.
  while (!_destroyNodes.empty() || !_destroyComponents.empty()) {
    auto comps = std::move(_destroyComponents);
    _destroyComponents.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      c->Deactivate();
      if (c->_awake) {
        c->_awake = false;
        c->OnDestroy();
      }
      c->node()->RemoveComponent(c);
    }
    auto nodes = std::move(_destroyNodes);
    _destroyNodes.clear();
    for (auto& ref : nodes)
      if (Node* n = ref.get()) Node::DestroyImmediate(n);
  }
}

void Runtime::Compact() {
  // Waits for at least 64 holes making up half of all slots: 64 holes in 128 slots are squeezed,
  // 64 in 200 are left. Slots change here, so it must not run during RunEach.
  if (_holes < 64 || _holes * 2 < _updates.size() + _fixedUpdates.size()) return;
  auto squeeze = [](std::vector<Component*>& list, int Component::*slot) {
    size_t w = 0;
    for (Component* c : list)
      if (c) {
        c->*slot = static_cast<int>(w);
        list[w++] = c;
      }
    list.resize(w);
  };
  squeeze(_updates, &Component::_updateSlot);
  squeeze(_fixedUpdates, &Component::_fixedSlot);
  _holes = 0;
}

// Zero means the next frame is needed at once. Otherwise it is the time to the next timer: one due
// at 12.5 gives 0.5 at time 12; an overdue one gives 0.
double Runtime::QuietSeconds() const {
  if (_scheduler->hasFrameWaits() || !_pendingStarts.empty() || !_deferredActivations.empty() ||
      !_destroyNodes.empty() || !_destroyComponents.empty() || _scenes->busy())
    return 0;
  for (const Component* c : _fixedUpdates)
    if (c && c->_started) return 0;
  for (const Component* c : _updates)
    if (c && c->_started && !c->_updateFollowsInput) return 0;
  return std::max(0.0, _scheduler->nextTimer() - Time::time);
}

void Runtime::Tick(double dt) {
  Time::deltaTime = static_cast<float>(dt);
  Time::time += dt;
  ++Time::frameCount;
  Host::Pump();
  RunHooks(FramePhase::Input);
  RunPhysics();
  RunHooks(FramePhase::Pointer);
  RunUpdates();
  _scheduler->RunTimersAndFrameWaits(Time::time);
  RunHooks(FramePhase::Tweens);
  _scheduler->RunReady();
  _scenes->Step();
  RunHooks(FramePhase::Render);
  _scheduler->RunEndOfFrame();
  // After rendering, so what was destroyed during the updates is still in the tree for this
  // frame's Render hooks.
  RunDestroys();
  Compact();
  RunHooks(FramePhase::EndFrame);
  try {
    Prefs::Save();
    if (!_saveError.empty()) DebugLog::Info("prefs saved again after: " + _saveError);
    _saveError.clear();
  } catch (const PrefsError& e) {
    // The changes stay pending and the next frame tries again; a full disk says so once, not 60 times a second.
    const bool news = _saveError != e.what();
    _saveError = e.what();
    if (news) {
      DebugLog::Error(_saveError);
      onSaveFailed.Invoke(_saveError);
    }
  }
}

void Runtime::Advance(double seconds, double dt) {
  // Rounds to the nearest frame: 0.3 / 0.1 comes out just below 3 in floating point, and plain
  // truncation would run 2 frames.
  long frames = static_cast<long>(seconds / dt + 0.5);
  for (long i = 0; i < frames; ++i) Tick(dt);
}

bool Runtime::TickUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Tick(dt);
  }
  // The condition is tested before each frame and once after the last, so one already true costs
  // no frame.
  return pred();
}

Node* Instantiate(const Prefab& prefab, Node* parent) {
  // The scope ends after the prefab has returned, when its whole tree stands.
  BuildScope scope;
  return prefab(parent);
}

}  // namespace engine
