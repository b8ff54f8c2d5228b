/*
 * Runs the driver templates on the abstract VoyagePolicy, so choices dispatch virtually;
 * PlayVoyage deals and picks traits first, while PlayChosenVoyage throws unless three different
 * ones are already chosen.
 */
#include "game/rules/policy/PlayVoyageAs.h"

namespace rules {

VoyageResult PlayVoyage(VoyageState& s, VoyageContext& c, VoyagePolicy& policy,
                        const std::function<void(const VoyageState&)>& onDay, int maxDays) {
  return PlayVoyageAs(s, c, policy, onDay, maxDays);
}

VoyageResult PlayChosenVoyage(VoyageState& s, VoyageContext& c, VoyagePolicy& policy,
                              const std::function<void(const VoyageState&)>& onDay, int maxDays) {
  return PlayChosenVoyageAs(s, c, policy, onDay, maxDays);
}

}  // namespace rules
