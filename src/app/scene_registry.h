// The scenes the app opens: all registered by name before the first frame. The scenes folder will
// provide the game's own set; until then placeholder_scene.cpp stands in.
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// Registers every scene and returns the name of the one opened at launch.
std::string RegisterScenes(engine::SceneManager& scenes);
