#include "scenes/SceneRegistry.h"

#include "engine/core/scene.h"
#include "scenes/GamingScene.h"
#include "scenes/LaunchScene.h"

std::string RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kLaunchScene, BuildLaunchScene);
  scenes.Register(kGamingScene, BuildGamingScene);
  return kGamingScene;
}
