// Opening the game scene without the start-up (the game harness's direct entry for screen tests):
// the data loading in its order once the game scene is loaded.
#pragma once

#include <string>

namespace engine {
class Runtime;
}

// The data loading: the tables into DataPool, then the progression save into the skill tree and
// the achievements of the loaded game scene, then the days in a row. Ticks the runtime until it
// ends; empty when it succeeded, otherwise why it failed.
std::string LoadGameData(engine::Runtime& runtime);
