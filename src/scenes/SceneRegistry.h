// The scenes of the game, registered by name before the first frame.
#pragma once

#include <string>

#include "game/PlayOptions.h"

namespace engine {
class SceneManager;
}

// Registers every scene and returns the name of the one opened at launch. `play` is what the
// command line asked of the voyages.
std::string RegisterScenes(engine::SceneManager& scenes, const game::PlayOptions& play = {});
