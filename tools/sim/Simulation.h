// Many voyages through the voyage rules with one policy, counted into a tally. Each voyage gets
// its own seed from the base seed and its index, and the tally holds only whole-number counts, so
// the result is the same however the voyages are spread over threads.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progression/data/DataPool.h"
#include "progression/data/SkillBonus.h"

namespace sim {

struct SimOptions {
  std::int64_t voyages = 10000;
  std::uint64_t seed = 1;
  int jobs = 1;
  std::string policy = "careful";
  // Fixed traits for every voyage; without them the policy chooses from each voyage's deal.
  std::optional<std::array<int, 3>> traits;
  SkillBonus skills;  // the skill tree's bonuses during every voyage
  int maxDays = 2000;  // a voyage still under way then counts as unfinished
};

struct WinCount {
  std::int64_t voyages = 0;
  std::int64_t wins = 0;
};

// Debuffs in the order of the attribute cards: famine (supplies), disease (health), storm (physique).
inline constexpr int kDebuffKinds = 3;

struct EventCount {
  std::int64_t shown = 0;      // answered, that is
  std::int64_t optionOne = 0;  // of which with option one
  std::int64_t voyages = 0;    // voyages that answered it at least once
};

struct Tally {
  std::int64_t voyages = 0;
  std::int64_t wins = 0;
  std::int64_t unfinished = 0;
  std::array<std::int64_t, 4> causes{};   // finished voyages by rules::EndCause
  std::vector<std::int64_t> days;         // voyages by their last day (index = day)
  std::vector<std::int64_t> winDays;      // won voyages by their last day
  std::vector<std::int64_t> scores;       // finished voyages by score (index = score)
  std::int64_t draws = 0;
  std::int64_t points = 0;
  std::array<std::int64_t, kDebuffKinds> caught{};
  std::array<std::int64_t, kDebuffKinds> cured{};
  std::vector<EventCount> events;  // by the event's position in the events table
  std::vector<WinCount> traits;    // by the trait's position in the traits table
  std::array<WinCount, 4> rarity{};  // trait slots by rarity 0..3

  void Merge(const Tally& other);
  friend bool operator==(const Tally&, const Tally&) = default;
};

// The seed of voyage `index` of a run with `baseSeed`.
std::uint64_t VoyageSeed(std::uint64_t baseSeed, std::int64_t index);

// Plays options.voyages voyages on options.jobs threads (at least one). `done`, when given, is
// raised as voyages finish (for a progress display on another thread). Throws
// std::invalid_argument for an unknown policy or a fixed trait the table lacks.
Tally Simulate(const DataPool& data, const SimOptions& options, std::atomic<std::int64_t>* done = nullptr);

}  // namespace sim
