// What the simulator reads: the data tables of a folder and the skill tree a run plays with.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "progression/data/DataPool.h"
#include "progression/data/SkillBonus.h"

namespace sim {

// A table or a save that cannot be used; the message says which and why.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tables from "<asset name>.json" files, as the data loading reads them. Those a voyage reads
// (constants, traits, events, debuff tips) must be there; the others may be missing.
DataPool LoadTableFolder(const std::filesystem::path& folder);

// The skill tree's bonuses for a preset: "none" (nothing bought), "full" (every level of every
// skill bought) or a file: the game's prefs store (prefs.db) or a text holding the progression
// save "Save", plain or encrypted with the game's key.
SkillBonus SkillPreset(const DataPool& data, const std::string& preset);

}  // namespace sim
