// The scenes of the game, registered by name before the first frame.
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// Registers every scene and returns the name of the one opened at launch.
std::string RegisterScenes(engine::SceneManager& scenes);
