// How this run of the game plays its voyages, as the command line asked: a fixed seed for every
// voyage (a bug report's voyage played again) and the policy that plays by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/globals.h"

namespace game {

struct PlayOptions {
  std::optional<std::uint64_t> seed;  // none: each voyage draws a seed of its own
  std::string autoplay;               // a policy name (rules::kPolicyNames); empty: the player plays

  static PlayOptions& Current() {
    static PlayOptions options;
    static const bool joinsReset = engine::Globals::OnReset([] { options = {}; });
    (void)joinsReset;
    return options;
  }
};

}  // namespace game
