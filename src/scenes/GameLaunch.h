// Opening the game without the start-up pages: the check of the data bundle before anything can
// write a save, and the data loading in its order once the game scene is loaded.
#pragma once

#include <string>

namespace engine {
class Runtime;
}

// Reads every table of the bundle into a scratch pool. Empty when it reads; otherwise what is
// wrong, naming the file or the table.
std::string CheckDataBundle(const std::string& bundlePath);

// The data loading: the tables into DataPool, then the progression save into the skill tree and
// the achievements of the loaded game scene, then the days in a row. Ticks the runtime until it
// ends; empty when it succeeded, otherwise why it failed.
std::string LoadGameData(engine::Runtime& runtime);
