// A player who taps at random: any three offers, either option, and each move picked evenly among
// the ones that do something (draw, a card that takes effect, the open reward box) and ending the
// day. The baseline the other policies are measured against.
#pragma once

#include <cstdint>

#include "game/rules/VoyageRandom.h"
#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

class RandomPolicy final : public VoyagePolicy {
 public:
  // Its own generator, so its taps do not shift the voyage's draws.
  explicit RandomPolicy(std::uint64_t seed) : _random(seed) {}

  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) override;
  bool ChooseOption(const VoyageState& s, const Events_Data& event) override;
  Action NextAction(const VoyageState& s, const DataPool& data) override;

 private:
  VoyageRandom _random;
};

}  // namespace rules
