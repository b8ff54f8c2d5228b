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

#include "game/rules/VoyageState.h"
#include "game/rules/policy/PolicyHelpers.h"
#include "game/rules/policy/VoyagePolicy.h"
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
  friend bool operator==(const WinCount&, const WinCount&) = default;
};

// Debuffs in the order of the attribute cards: famine (supplies), disease (health), storm (physique).
inline constexpr int kDebuffKinds = 3;

struct EventCount {
  std::int64_t shown = 0;      // answered, that is
  std::int64_t optionOne = 0;  // of which with option one
  std::int64_t voyages = 0;    // voyages that answered it at least once
  friend bool operator==(const EventCount&, const EventCount&) = default;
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
// The seed of the random policy's own stream in the voyage of `voyageSeed`.
std::uint64_t PolicySeed(std::uint64_t voyageSeed);

static_assert(rules::kCardAttributes[0].debuff == &rules::VoyageState::物资Debuff &&
              rules::kCardAttributes[1].debuff == &rules::VoyageState::健康Debuff &&
              rules::kCardAttributes[2].debuff == &rules::VoyageState::体力Debuff,
              "the tally's debuffs follow the attribute cards");

// What a run counts, voyage by voyage, into its tally: the simulator's observer calls it, and so
// does the benchmark's floor, which drives the same rules without the policy interface.
class VoyageCounter {
 public:
  explicit VoyageCounter(const DataPool& data);

  void NewVoyage();
  // Before every choice: the debuffs that began or ended since the last look. A flag only goes
  // off through a cure and on through a day or an event, so looking before each choice sees each
  // change; packed, the common case (nothing moved) is one compare.
  void Look(const rules::VoyageState& s) {
    const unsigned now = (s.物资Debuff ? 1u : 0u) | (s.健康Debuff ? 2u : 0u) | (s.体力Debuff ? 4u : 0u);
    if (now != _seen) Changed(now);
  }
  // The event answered, with option one or two.
  void Answered(int eventId, bool optionOne);
  // The voyage's end (or where it stopped): a last look, then its result.
  void Finished(const rules::VoyageState& s, const rules::VoyageResult& r);

  Tally tally;

 private:
  // Where each id sits in its table, flat by id (-1: not in the table).
  class TablePositions {
   public:
    explicit TablePositions(std::vector<int> ids);
    int Of(int id) const {
      const std::int64_t at = static_cast<std::int64_t>(id) - _first;
      return at >= 0 && at < static_cast<std::int64_t>(_byId.size()) ? _byId[static_cast<std::size_t>(at)] : -1;
    }
    std::size_t size() const { return _count; }

   private:
    int _first = 0;
    std::size_t _count = 0;
    std::vector<int> _byId;
  };

  void Changed(unsigned now);

  TablePositions _events, _traits;
  unsigned _seen = 0;     // bit i: debuff i was on at the last look
  std::uint32_t _voyage = 1;          // the voyage under way, counted on from 1 (0: none)
  std::vector<std::uint32_t> _metIn;  // by table position: the last voyage that answered it
};

// Plays options.voyages voyages on options.jobs threads (at least one). `done`, when given, is
// raised as voyages finish (for a progress display on another thread). Throws
// std::invalid_argument for an unknown policy or a fixed trait the table lacks.
Tally Simulate(const DataPool& data, const SimOptions& options, std::atomic<std::int64_t>* done = nullptr);

}  // namespace sim
