#include "scenes/SceneRegistry.h"

#include "engine/core/scene.h"
#include "scenes/AlreadyOpenScene.h"
#include "scenes/GamingScene.h"
#include "scenes/StartupScene.h"

std::string RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kStartupScene, BuildStartupScene);
  scenes.Register(kGamingScene, BuildGamingScene);  // loaded additively by the start-up
  scenes.Register(kAlreadyOpenScene, BuildAlreadyOpenScene);  // instead of the start-up, see main()
  return kStartupScene;
}
