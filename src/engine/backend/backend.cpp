/*
 * Ties a backend to one runtime: Attach registers the virtual input, render and end-of-frame steps
 * as hooks, Run ticks the runtime so they fire, and Detach removes them by their saved ids.
 */
#include "engine/backend/backend.h"

#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "engine/widgets/ui_system.h"

namespace engine {

Backend::~Backend() { Detach(); }

void Backend::Attach(Runtime& runtime) {
  Detach();
  _runtime = &runtime;
  _runtimeSerial = runtime.serial();
  _hooks.push_back(runtime.AddHook(FramePhase::Input, [this] { PollInput(); }));
  _hooks.push_back(UiSystem::Install(runtime));
  _hooks.push_back(runtime.AddHook(FramePhase::Render, [this] { Render(); }));
  _hooks.push_back(runtime.AddHook(FramePhase::EndFrame, [this] { EndFrame(); }));
}

Runtime* Backend::runtime() const {
  // A later runtime may sit at the same address, so the serial must match too. The pointer is read
  // only after it proves equal to the current runtime.
  const bool alive = _runtime && Runtime::Exists() && &Runtime::Current() == _runtime &&
                     _runtime->serial() == _runtimeSerial;
  return alive ? _runtime : nullptr;
}

void Backend::Detach() {
  // A runtime that is already gone took its hooks with it.
  if (Runtime* rt = runtime())
    for (int id : _hooks) rt->RemoveHook(id);
  _hooks.clear();
  _runtime = nullptr;
}

void Backend::Run(int maxFrames, double dt) {
  Runtime* rt = runtime();
  if (!rt) return;
  for (int frame = 0; (maxFrames < 0 || frame < maxFrames) && !Application::quitRequested(); ++frame)
    rt->Tick(dt);
}

}  // namespace engine
