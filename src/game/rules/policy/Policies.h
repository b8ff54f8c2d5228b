// The built-in policies by name, for the command lines of the simulator and the game's autoplay.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/rules/policy/CarefulPolicy.h"
#include "game/rules/policy/RandomPolicy.h"
#include "game/rules/policy/RecklessPolicy.h"
#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

inline constexpr std::array<std::string_view, 3> kPolicyNames = {"careful", "reckless", "random"};

// The policy of that name (`seed` feeds the random one), or nullptr for an unknown name.
std::unique_ptr<VoyagePolicy> MakePolicy(std::string_view name, std::uint64_t seed);

// Calls `play` with the policy of that name made on the stack, as its own type (so a caller that
// plays many voyages allocates nothing and calls it without a virtual call); false for an
// unknown name.
template <class Play>
bool WithPolicy(std::string_view name, std::uint64_t seed, Play&& play) {
  if (name == "careful") {
    CarefulPolicy policy;
    play(policy);
  } else if (name == "reckless") {
    RecklessPolicy policy;
    play(policy);
  } else if (name == "random") {
    RandomPolicy policy(seed);
    play(policy);
  } else {
    return false;
  }
  return true;
}

}  // namespace rules
