#include "game/rules/policy/CarefulPolicy.h"

#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PolicyHelpers.h"

namespace rules {

std::array<int, 3> CarefulPolicy::ChooseTraits(const VoyageState& s, const DataPool&) {
  std::array<int, 4> order{0, 1, 2, 3};
  // Rarer first, the earlier offer on a tie: an insertion sort that passes only a less rare offer
  // (std::stable_sort would take a buffer from the heap for every voyage).
  for (int i = 1; i < 4; ++i) {
    const int offer = order[i];
    const int rarity = RarityOfTrait(s.天赋候选[offer]);
    int j = i;
    for (; j > 0 && RarityOfTrait(s.天赋候选[order[j - 1]]) < rarity; --j) order[j] = order[j - 1];
    order[j] = offer;
  }
  return {order[0], order[1], order[2]};
}

bool CarefulPolicy::ChooseOption(const VoyageState&, const Events_Data& e) {
  return OptionOneIsBetter(e, true);
}

}  // namespace rules
