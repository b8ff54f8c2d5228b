// The game's sound player as a scene root: one music source and a few effect sources, routed to
// the groups the settings sliders turn ("Music" and "UISFX").
#pragma once

namespace engine {
class Scene;
}
class AudioController;

AudioController* BuildSoundPlayer(engine::Scene& scene);
