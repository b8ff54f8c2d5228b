/*
 * Turns a policy name into a heap object the caller owns.
 */
#include "game/rules/policy/Policies.h"

#include <type_traits>

namespace rules {

std::unique_ptr<VoyagePolicy> MakePolicy(std::string_view name, std::uint64_t seed) {
  std::unique_ptr<VoyagePolicy> made;
  // Copies the policy, since the stack one ends with WithPolicy; an unknown name leaves `made`
  // null.
  WithPolicy(name, seed, [&](auto& policy) { made = std::make_unique<std::decay_t<decltype(policy)>>(policy); });
  return made;
}

}  // namespace rules
