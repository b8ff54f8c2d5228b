#include "scenes/SceneRegistry.h"

#include "engine/core/scene.h"
#include "scenes/AlreadyOpenScene.h"
#include "scenes/GamingScene.h"
#include "scenes/StartupScene.h"

std::string RegisterScenes(engine::SceneManager& scenes, const game::PlayOptions& play) {
  scenes.Register(kStartupScene, BuildStartupScene);
  // Loaded additively by the start-up.
  scenes.Register(kGamingScene, [play](engine::Scene& scene) { BuildGamingScene(scene, play); });
  scenes.Register(kAlreadyOpenScene, BuildAlreadyOpenScene);  // instead of the start-up, see main()
  return kStartupScene;
}
