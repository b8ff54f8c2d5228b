/*
 * Compares the name exactly, case included, and hands the caller a fresh policy to own; only the
 * random one uses the seed.
 */
#include "game/rules/policy/Policies.h"

#include "game/rules/policy/CarefulPolicy.h"
#include "game/rules/policy/RandomPolicy.h"
#include "game/rules/policy/RecklessPolicy.h"

namespace rules {

std::unique_ptr<VoyagePolicy> MakePolicy(std::string_view name, std::uint64_t seed) {
  if (name == "careful") return std::make_unique<CarefulPolicy>();
  if (name == "reckless") return std::make_unique<RecklessPolicy>();
  if (name == "random") return std::make_unique<RandomPolicy>(seed);
  return nullptr;
}

}  // namespace rules
