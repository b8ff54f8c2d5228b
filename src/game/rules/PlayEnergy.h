// Play energy inside the rules: spending one unit when a voyage starts.
#pragma once

#include <string>

#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageState.h"

namespace rules {

inline constexpr const char* kFatigueTimeKey = "FatigueTime";
inline constexpr const char* kFatigueCountKey = "FatigueCount";
inline constexpr int kMaxEnergy = 5;
inline constexpr int kEnergyRefillSeconds = 1800;  // one unit back each time this passes

// One unit less; leaving full energy starts the refill clock now. The caller checked there is one.
void SpendEnergy(VoyageState& s, VoyageContext& c);

// Seconds until the next unit comes back (0 when it is due now); -1 when the energy is full.
int 下次恢复秒数(const VoyageState& s, VoyageContext& c);
// "下次恢复 12:05" (minutes and seconds; hours too past an hour); empty for -1.
std::string 恢复倒计时文字(int seconds);

}  // namespace rules
