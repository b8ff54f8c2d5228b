#include "scenes/SceneRegistry.h"

#include "engine/core/scene.h"
#include "scenes/LaunchScene.h"
#include "scenes/StartupScene.h"
#include "startup/SceneLoad.h"

std::string RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kStartupScene, BuildStartupScene);
  // The title page stands in for the game scene until the voyage screens arrive.
  scenes.Register(SceneLoad::kGameScene, BuildLaunchScene);
  return kStartupScene;
}
