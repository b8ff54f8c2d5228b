#include <thread>

#include "VoyageTest.h"
#include "game/rules/policy/CarefulPolicy.h"

namespace rules::testing {
namespace {

struct VoyageRun {
  VoyageResult result;
  std::vector<std::string> mornings;  // the save text of every morning
};

VoyageRun Play(std::uint64_t seed, bool recordMornings = true, EventKinds reported = EventKinds::All()) {
  FixedClock clock(1'766'620'800);
  MemoryProgression progression;
  MemorySaveStore store;
  PlainTextCipher cipher;
  NullWarningLog log;
  VoyageContext c{FixtureData(), clock, progression, store, cipher, log};
  c.reported = reported;
  VoyageState s;
  SeedVoyage(s, seed);
  CarefulPolicy policy;
  VoyageRun run;
  run.result = PlayVoyage(s, c, policy, [&](const VoyageState& morning) {
    if (recordMornings) run.mornings.push_back(存档文字(morning));
  });
  // The driver reads more kinds while it plays; its caller's choice stands again afterwards.
  EXPECT_EQ(c.reported, reported);
  run.mornings.push_back(存档文字(s));
  run.mornings.push_back(store.GetText("Playing"));
  return run;
}

TEST(WholeVoyage, SameSeedSameVoyageDayByDay) {
  VoyageRun a = Play(42);
  VoyageRun b = Play(42);
  EXPECT_GT(a.mornings.size(), 3u);
  EXPECT_EQ(a.mornings, b.mornings);
  EXPECT_EQ(a.result.days, b.result.days);
  EXPECT_EQ(a.result.score, b.result.score);
  EXPECT_NE(Play(43).mornings, a.mornings);
}

// A caller that reads fewer events (the simulator) sails the very same voyages: every morning,
// the end and the last save are those of a caller that reads them all.
TEST(WholeVoyage, ReportingFewerEventsPlaysTheSameVoyage) {
  const EventKinds fewer[] = {EventKinds{}, EventKinds{VoyageEvent::Kind::DayAdvanced},
                              EventKinds{VoyageEvent::Kind::AttributeChanged, VoyageEvent::Kind::DebuffCured}};
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    const VoyageRun all = Play(seed);
    for (const EventKinds& kinds : fewer) {
      const VoyageRun few = Play(seed, true, kinds);
      EXPECT_EQ(few.mornings, all.mornings) << "seed " << seed;
      EXPECT_EQ(few.result.days, all.result.days);
      EXPECT_EQ(few.result.score, all.result.score);
      EXPECT_EQ(few.result.胜利, all.result.胜利);
      EXPECT_EQ(few.result.cause, all.result.cause);
    }
  }
}

TEST(WholeVoyage, EndsWithAScoreAndItsPoints) {
  int won = 0;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    VoyageResult r = Play(seed, false).result;
    EXPECT_GT(r.days, 1);
    // A win on day 40 with 200 draws and 3 cures gives 200 + 400 + 15 + 300 = 915, so 9 points; a
    // win after day 100 loses the 300.
    EXPECT_EQ(r.score, r.draws + 10 * r.days + 5 * r.cures + (r.胜利 && r.days <= 100 ? 300 : 0));
    EXPECT_EQ(r.points, r.score / 100);
    won += r.胜利 ? 1 : 0;
  }
  EXPECT_GT(won, 0);  // the careful player wins some of the fixture's voyages
}

TEST(WholeVoyage, ParallelVoyagesShareNothing) {
  std::vector<VoyageResult> alone;
  for (std::uint64_t seed = 0; seed < 8; ++seed) alone.push_back(Play(seed, false).result);
  std::vector<VoyageResult> together(8);
  std::vector<std::thread> threads;
  for (std::uint64_t seed = 0; seed < 8; ++seed) {
    // The seed is captured by value because the loop changes it while threads run. Each thread
    // writes only its own element of the presized vector, so no lock is needed.
    threads.emplace_back([&, seed] { together[seed] = Play(seed, false).result; });
  }
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(together[i].days, alone[i].days);
    EXPECT_EQ(together[i].score, alone[i].score);
  }
}

}  // namespace
}  // namespace rules::testing
