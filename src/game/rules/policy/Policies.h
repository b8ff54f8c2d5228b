// The built-in policies by name, for the command lines of the simulator and the game's autoplay.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

inline constexpr std::array<std::string_view, 3> kPolicyNames = {"careful", "reckless", "random"};

// The policy of that name (`seed` feeds the random one), or nullptr for an unknown name.
std::unique_ptr<VoyagePolicy> MakePolicy(std::string_view name, std::uint64_t seed);

}  // namespace rules
