#include "game/rules/policy/CarefulPolicy.h"

#include <algorithm>

#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PolicyHelpers.h"

namespace rules {

std::array<int, 3> CarefulPolicy::ChooseTraits(const VoyageState& s, const DataPool&) {
  std::array<int, 4> order{0, 1, 2, 3};
  // Rarer first, the earlier offer on a tie.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return RarityOfTrait(s.天赋候选[a]) > RarityOfTrait(s.天赋候选[b]);
  });
  return {order[0], order[1], order[2]};
}

bool CarefulPolicy::ChooseOption(const VoyageState&, const Events_Data& e) {
  return OptionOneIsBetter(e, true);
}

}  // namespace rules
