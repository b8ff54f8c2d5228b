// How this run of the game plays its voyages, as the command line asked: a fixed seed for every
// voyage (a bug report's voyage played again) and the policy that plays by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Handed by main (or a test's launch) to the scene registry, which gives it to the game scene.
struct PlayOptions {
  std::optional<std::uint64_t> seed;  // none: each voyage draws a seed of its own
  std::string autoplay;               // a policy name (rules::kPolicyNames); empty: the player plays
  std::string code;                   // a voyage code every started voyage sails; empty: none
};

}  // namespace game
