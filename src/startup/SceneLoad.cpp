/*
 * Runs scene loads and unloads as routines that poll the engine's operation once a frame and raise
 * an event on either side of it. LoadGameScene can be awaited by the start-up, while LoadScene and
 * UnLoadScene start the same kind of routine on this singleton and return before it ends.
 */
#include "startup/SceneLoad.h"

#include <stdexcept>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"

SceneLoad::SceneLoad() {
  SceneLoadStartEvent.Add([](bool) {});
  SceneLoadEndEvent.Add([] {});
  SceneUnLoadStartEvent.Add([] {});
  SceneUnLoadEndEvent.Add([] {});
}

engine::Routine SceneLoad::LoadGameScene() { co_await Loading(kGameScene, false); }

void SceneLoad::LoadScene(const std::string& strLevelName, bool isShowLoading) {
  StartRoutine(Loading(strLevelName, isShowLoading));
}

void SceneLoad::UnLoadScene(const std::string& strLevelName) { StartRoutine(Unloading(strLevelName)); }

void SceneLoad::SetUICamer(bool canUse) {
  // Once the camera has been destroyed the reference is null, so a later call with true has
  // nothing to activate and returns here.
  if (!_uiCamera) return;
  if (canUse) {
    _uiCamera->SetActive(true);
  } else {
    engine::Node::Destroy(_uiCamera);
    _uiCamera = nullptr;
  }
}

engine::Routine SceneLoad::DownSceneFromCCD(std::function<void(float, int)>) { co_return; }

// Takes the name by value: the routine outlives the call that started it, so a reference could
// dangle after the first wait. On failure it throws before SceneLoadEndEvent, so handlers that saw
// the start get no matching end.
engine::Routine SceneLoad::Loading(std::string sceneName, bool isShowLoading) {
  engine::DebugLog::Info("scene load start " + sceneName);
  SceneLoadStartEvent(isShowLoading);
  _bLoading = true;
  _strLoadSceneName = sceneName;
  auto op = engine::Runtime::Current().scenes().LoadSceneAsync(sceneName, true);
  while (!op->isDone) co_await engine::Wait::EndOfFrame();
  // A scene that failed to build would leave the game without its screens: the start-up ends here.
  if (!op->error.empty()) throw std::runtime_error("scene " + sceneName + " failed to load: " + op->error);
  SceneLoadEndEvent();
  engine::DebugLog::Info("scene load end " + sceneName);
}

engine::Routine SceneLoad::Unloading(std::string sceneName) {
  engine::DebugLog::Info("unload start " + sceneName);
  SceneUnLoadStartEvent();
  auto op = engine::Runtime::Current().scenes().UnloadSceneAsync(sceneName);
  while (!op->isDone) co_await engine::Wait::EndOfFrame();
  SceneUnLoadEndEvent();
  engine::DebugLog::Info("unload end " + sceneName);
}
