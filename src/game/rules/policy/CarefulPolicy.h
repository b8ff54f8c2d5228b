// A careful player: cures every debuff it can, uses an attribute card when it would not waste
// any of it or when the attribute runs low, draws while it has points, opens the reward box,
// takes the three rarest offers and the event option that costs least.
#pragma once

#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

class CarefulPolicy final : public VoyagePolicy {
 public:
  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) override;
  bool ChooseOption(const VoyageState& s, const Events_Data& event) override;
  Action NextAction(const VoyageState& s, const DataPool& data) override;
};

}  // namespace rules
