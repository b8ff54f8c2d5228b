// The game scene "Gaming": the voyage controller and every game screen — home, talent selection,
// the voyage screen with its panels, the end screen and stories — with the settings panel, the
// switch cover, the value tips and the tip layer.
#pragma once

#include "game/PlayOptions.h"

namespace engine {
class Scene;
}

inline constexpr const char* kGamingScene = "Gaming";

void BuildGamingScene(engine::Scene& scene, const game::PlayOptions& play = {});
