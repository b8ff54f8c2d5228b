// A reckless player: draws every point and sails on. It takes the first three offers and the
// option with the larger gain (blind to debuffs), never cures a debuff, and uses an attribute
// card only when the next day would otherwise end the voyage.
#pragma once

#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

class RecklessPolicy final : public VoyagePolicy {
 public:
  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) override;
  bool ChooseOption(const VoyageState& s, const Events_Data& event) override;
  Action NextAction(const VoyageState& s, const DataPool& data) override;
};

}  // namespace rules
