// The launch scene: the title over the sea, the sound players, the settings panel with its privacy
// and terms pages, and the tip layer. The voyage itself arrives with the game scene; until then the
// start button says so.
#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kLaunchScene = "Launch";

void BuildLaunchScene(engine::Scene& scene);
