// SceneLoad: loads and unloads scenes additively, so the start-up scene stays loaded under the game
// scene, and announces the start and end of each through four events (which start with a
// do-nothing handler, so raising them never needs a subscriber).
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "ui/singletons/MonoSingle.h"

namespace engine {
class Node;
}

class SceneLoad : public MonoSingle<SceneLoad> {
 public:
  static constexpr const char* kGameScene = "Gaming";

  engine::Event<bool> SceneLoadStartEvent;
  engine::Event<> SceneLoadEndEvent;
  engine::Event<> SceneUnLoadStartEvent;
  engine::Event<> SceneUnLoadEndEvent;
  engine::Node* _uiCamera = nullptr;  // scene reference; this game's scenes have no camera node

  SceneLoad();

  // Loads "Gaming" without a loading display; completes once it has loaded.
  engine::Routine LoadGameScene();
  // Starts loading a scene as a routine of this singleton and returns at once.
  void LoadScene(const std::string& strLevelName, bool isShowLoading);
  void UnLoadScene(const std::string& strLevelName);
  // true: activates the camera node; false: destroys it.
  void SetUICamer(bool canUse);
  // Nothing to download in this game: a routine that completes at once.
  engine::Routine DownSceneFromCCD(std::function<void(float, int)> downProcessCallback);

  bool loading() const { return _bLoading; }
  const std::string& lastLoadedName() const { return _strLoadSceneName; }

 private:
  engine::Routine Loading(std::string sceneName, bool isShowLoading);
  engine::Routine Unloading(std::string sceneName);

  bool _bLoading = false;
  std::string _strLoadSceneName;
};
