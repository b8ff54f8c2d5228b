// Play energy inside the rules: spending one unit when a voyage starts.
#pragma once

#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageState.h"

namespace rules {

inline constexpr const char* kFatigueTimeKey = "FatigueTime";
inline constexpr const char* kFatigueCountKey = "FatigueCount";
inline constexpr int kMaxEnergy = 5;
inline constexpr int kEnergyRefillSeconds = 1800;  // one unit back each time this passes

// One unit less; leaving full energy starts the refill clock now. The caller checked there is one.
void SpendEnergy(VoyageState& s, VoyageContext& c);

}  // namespace rules
