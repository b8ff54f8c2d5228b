// One voyage of a voyage code, as a policy sails it, printed as its log: the same lines a voyage
// played in the game leaves in its debug log ("voyage code", "voyage end"), with the day-by-day
// log between them, so the two can be compared.
#pragma once

#include <iosfwd>

#include "Simulation.h"
#include "game/rules/VoyageCode.h"

namespace sim {

// Returns the voyage's end line ("voyage end won day 88 score 1203", or "voyage unfinished day N").
std::string ReplayCode(const DataPool& data, const SimOptions& options, const rules::VoyageCode& code,
                       std::ostream& out);

}  // namespace sim
