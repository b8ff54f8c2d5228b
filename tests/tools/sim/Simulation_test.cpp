/*
 * Runs whole simulations and checks their totals, mostly on the small fixture tables. A voyage's
 * random numbers follow from the run's seed and the voyage's number, so the same voyages can be
 * replayed one by one and the number of jobs must not show in a report. Other tests cover fixed
 * traits, the day limit and options that are refused. The last one plays the shipped tables and
 * holds their win rate, voyage length and event supply within limits.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <sstream>

#include "Inputs.h"
#include "Report.h"
#include "Simulation.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/CarefulPolicy.h"

namespace sim {
namespace {

// Loaded once and shared as const, so the tests and the simulation's jobs read the same tables.
const DataPool& Fixture() {
  static const DataPool pool = LoadTableFolder(VOYAGE_FIXTURE_DIR);
  return pool;
}

// The full text of all three reports, so comparing two runs catches a difference in any printed
// figure.
struct Reports {
  std::string table, csv, svg;
  friend bool operator==(const Reports&, const Reports&) = default;
};

// The description passed to the writers leaves out the number of jobs; otherwise runs with
// different jobs could not be compared as text.
Reports Simulated(SimOptions options) {
  const Tally tally = Simulate(Fixture(), options);
  const RunDescription run{options.policy, "chosen by the policy", "none", options.seed, options.maxDays};
  std::ostringstream table, csv, svg;
  WriteTable(table, tally, Fixture(), run);
  WriteCsv(csv, tally, Fixture(), run);
  WriteSvg(svg, tally, Fixture(), run);
  return {table.str(), csv.str(), svg.str()};
}

TEST(Simulation, SameSeedSameReportWhateverTheJobs) {
  for (const char* policy : {"careful", "reckless", "random"}) {
    SimOptions options;
    options.voyages = 300;
    options.policy = policy;
    options.seed = 7;
    options.jobs = 1;
    const Reports alone = Simulated(options);
    // 16 does not divide 300, so jobs with unequal shares of the voyages are covered too.
    for (int jobs : {2, 5, 16}) {
      options.jobs = jobs;
      EXPECT_EQ(Simulated(options), alone) << policy << " with " << jobs << " jobs";
    }
    options.seed = 8;
    EXPECT_NE(Simulated(options).csv, alone.csv) << policy;
  }
}

// Counts what the tally should have seen, voyage by voyage.
class CountingPolicy final : public rules::VoyagePolicy {
 public:
  // Every decision is handed to CarefulPolicy. The counting must not change the play, or these
  // voyages would no longer be those that Simulate plays with its default policy.
  std::array<int, 3> ChooseTraits(const rules::VoyageState& s, const DataPool& d) override {
    return careful.ChooseTraits(s, d);
  }
  bool ChooseOption(const rules::VoyageState& s, const Events_Data& e) override {
    // Counts each answer, repeats included, while the set below takes an event once per voyage.
    // They correspond to shown and voyages in the tally.
    ++answers;
    met.insert(e.event_id);
    return careful.ChooseOption(s, e);
  }
  Action NextAction(const rules::VoyageState& s, const DataPool& d) override { return careful.NextAction(s, d); }

  rules::CarefulPolicy careful;
  std::int64_t answers = 0;
  std::set<int> met;  // in the voyage under way
};

TEST(Simulation, TallyCountsTheVoyagesTheRulesPlay) {
  SimOptions options;
  options.voyages = 60;
  options.seed = 3;
  options.jobs = 4;
  const Tally tally = Simulate(Fixture(), options);

  Tally expected;
  std::int64_t cures = 0;
  std::int64_t met = 0;
  CountingPolicy policy;
  for (std::int64_t v = 0; v < options.voyages; ++v) {
    // Cleared for each voyage, because the tally counts an event once per voyage; answers runs on
    // over all of them.
    policy.met.clear();
    // Clock, progression, store and state are new for each voyage. Anything carried over would
    // make a voyage depend on those before it, which cannot hold when jobs share the work.
    FixedClock clock{0};
    rules::MemoryProgression progression;
    MemorySaveStore store;
    PlainTextCipher cipher;
    NullWarningLog log;
    rules::VoyageContext c{Fixture(), clock, progression, store, cipher, log, false};
    rules::VoyageState s;
    // Seeding by run seed and voyage number, before play starts, makes voyage v the same here as
    // in whichever job plays it.
    rules::SeedVoyage(s, VoyageSeed(options.seed, v));
    const rules::VoyageResult r = rules::PlayVoyage(s, c, policy);
    expected.wins += r.胜利 ? 1 : 0;
    expected.draws += r.draws;
    expected.points += r.points;
    cures += r.cures;
    met += static_cast<std::int64_t>(policy.met.size());
    // Grown just as far as the longest voyage needs. The vectors are compared whole below, so the
    // tally's histogram must end at the same day.
    if (expected.days.size() <= static_cast<std::size_t>(r.days)) expected.days.resize(r.days + 1);
    ++expected.days[r.days];
  }

  EXPECT_EQ(tally.voyages, options.voyages);
  EXPECT_EQ(tally.wins, expected.wins);
  EXPECT_EQ(tally.days, expected.days);
  EXPECT_EQ(tally.draws, expected.draws);
  EXPECT_EQ(tally.points, expected.points);
  EXPECT_EQ(std::accumulate(tally.cured.begin(), tally.cured.end(), std::int64_t{0}), cures);
  EXPECT_EQ(tally.unfinished, 0);
  // With none unfinished, each voyage is either a win or one of three kinds of defeat.
  EXPECT_EQ(tally.wins + tally.causes[0] + tally.causes[1] + tally.causes[2], tally.voyages);
  // A debuff has to be caught before it can be cured, so cures cannot outnumber catches.
  for (int k = 0; k < kDebuffKinds; ++k) EXPECT_GE(tally.caught[k], tally.cured[k]);
  std::int64_t answered = 0;
  std::int64_t metInTally = 0;
  for (const EventCount& e : tally.events) {
    answered += e.shown;
    metInTally += e.voyages;
    // An event may be shown several times in one voyage but counts that voyage once, so neither
    // its showings nor the total can be exceeded.
    EXPECT_LE(e.voyages, std::min(e.shown, tally.voyages));
  }
  EXPECT_EQ(answered, policy.answers);
  EXPECT_EQ(metInTally, met);
  std::int64_t slots = 0;
  for (const WinCount& r : tally.rarity) slots += r.voyages;
  // Three traits sail on each voyage, so 60 voyages fill 180 slots over all rarities.
  EXPECT_EQ(slots, 3 * tally.voyages);
}

TEST(Simulation, FixedTraitsSailEveryVoyage) {
  SimOptions options;
  options.voyages = 50;
  options.jobs = 2;
  options.traits = std::array<int, 3>{10000, 10005, 10010};
  const Tally tally = Simulate(Fixture(), options);
  // Trait counts stand in the order in which CTPool is walked, so the index moves on for traits
  // not chosen as well.
  std::size_t i = 0;
  for (const auto& [id, trait] : Fixture().CTPool) {
    const bool chosen = id == 10000 || id == 10005 || id == 10010;
    EXPECT_EQ(tally.traits[i++].voyages, chosen ? 50 : 0) << id;
  }
  // The three ids are of three different rarities, so each rarity gets one slot per voyage: 50,
  // not 150.
  EXPECT_EQ(tally.rarity[0].voyages, 50);  // 10000
  EXPECT_EQ(tally.rarity[1].voyages, 50);  // 10005
  EXPECT_EQ(tally.rarity[2].voyages, 50);  // 10010
}

TEST(Simulation, VoyagesPastTheDayLimitCountAsUnfinished) {
  SimOptions options;
  options.voyages = 20;
  options.maxDays = 3;
  const Tally tally = Simulate(Fixture(), options);
  // A voyage cut off by the limit is neither won nor lost, yet it must still be counted somewhere:
  // the five numbers make up all 20.
  EXPECT_EQ(tally.unfinished + tally.wins + tally.causes[0] + tally.causes[1] + tally.causes[2], 20);
  EXPECT_GT(tally.unfinished, 0);
  // An unfinished voyage has no score, so the score histogram holds the finished ones alone.
  EXPECT_EQ(std::accumulate(tally.scores.begin(), tally.scores.end(), std::int64_t{0}), 20 - tally.unfinished);
}

TEST(Simulation, RefusesWhatItCannotPlay) {
  SimOptions options;
  options.voyages = 1;
  options.policy = "lucky";
  EXPECT_THROW(Simulate(Fixture(), options), std::invalid_argument);
  // A valid policy again, so the second refusal can come from the unknown trait 99999 alone.
  options.policy = "careful";
  options.traits = std::array<int, 3>{10000, 10001, 99999};
  EXPECT_THROW(Simulate(Fixture(), options), std::invalid_argument);
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The balance the shipped tables are tuned to (data/README.md): a careful player without skills
// wins now and then in voyages of a few dozen days, the full tree wins most voyages but not all,
// and the events table lasts for many voyages.
TEST(Simulation, TheShippedTablesKeepTheirBalance) {
  const DataPool data = LoadTableFolder(VOYAGE_DATA_DIR);
  SimOptions options;
  // Enough voyages to keep chance small: at a win rate of 20 % the standard error is √(0.2 × 0.8 /
  // 10000) = 0.4 %, far less than the distance to either limit.
  options.voyages = 10000;
  options.jobs = 2;
  const Tally none = Simulate(data, options);
  const double noneWon = static_cast<double>(none.wins) / static_cast<double>(none.voyages);
  EXPECT_GE(noneWon, 0.10);
  EXPECT_LE(noneWon, 0.30);
  EXPECT_GE(Quantile(none.days, 0.5), 40);
  EXPECT_LE(Quantile(none.days, 0.5), 120);
  // A share that is never reached gives -1 and so fails here too.
  EXPECT_GE(VoyagesToMeet(none, 0.9), 10);

  // Nothing but the skills changes between the two runs, so the difference in wins is theirs.
  options.skills = SkillPreset(data, "full");
  const Tally full = Simulate(data, options);
  // Multiplied before dividing, as these are integers: 10000 × 6 / 10 = 6000.
  EXPECT_GE(full.wins, full.voyages * 6 / 10);
  EXPECT_LT(full.wins, full.voyages);
}

}  // namespace
}  // namespace sim
