/*
 * Tests the play energy, which holds 0 to 5 units and regains one for each 1800-second step.
 * 初始化游戏体力 loads count and step time from the store, 进入游戏 spends a unit, 疲劳值检测 adds the steps that
 * are due, and 增加疲劳值 grants one as a reward. The store keeps the count and step time under
 * "FatigueCount" and "FatigueTime", while the state holds copies of both. Tests move the clock by
 * stamp and compare the two sides.
 */
#include <climits>

#include "VoyageTest.h"
#include "game/rules/PlayEnergy.h"

namespace rules::testing {
namespace {

class EnergyTest : public VoyageTest {
 protected:
  // The clock at a given stamp (stamps are local seconds minus eight hours).
  void At(int stamp) { clock.now = static_cast<std::int64_t>(stamp) + 28800; }
  // Reads the store and not the state, so a change that was never written fails the test.
  int Count() const { return store.GetInt("FatigueCount"); }
  int Time() const { return store.GetInt("FatigueTime"); }
};

TEST_F(EnergyTest, StampOfTheSecondDayOf1970) {
  // 86400 - 28800 = 57600. Stamps from the first eight hours of 1970 are negative, as the next
  // check shows.
  EXPECT_EQ(DateTimeToStamp(86400), 57600);
  EXPECT_EQ(DateTimeToStamp(0), -28800);
}

TEST_F(EnergyTest, FirstRunStartsFullAndLaterRunsKeepTheStore) {
  const int T = 1'000'000;
  At(T);
  初始化游戏体力(s, c);
  EXPECT_EQ(s.游戏体力, 5);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(Time(), T);
  // The second start finds a stored count and keeps it along with its step time; only an empty
  // store is filled with 5 and the current stamp.
  store.SetInt("FatigueCount", 2);
  At(T + 100);
  初始化游戏体力(s, c);
  EXPECT_EQ(s.游戏体力, 2);
  EXPECT_EQ(Time(), T);
}

TEST_F(EnergyTest, LeavingFullEnergyStartsTheRefillClock) {
  const int T = 1'000'000;
  // The step time starts out 5000 seconds old. Spending from full has to reset it to T, or the
  // unit just spent would come back at the next check.
  At(T - 5000);
  初始化游戏体力(s, c);
  store.SetInt("First", 1);
  At(T);
  进入游戏(s, c);
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(Time(), T);
  At(T + 1800);
  EXPECT_FALSE(疲劳值检测(s, c));
  EXPECT_EQ(s.游戏体力, 4);
  At(T + 1801);
  EXPECT_TRUE(疲劳值检测(s, c));
  EXPECT_EQ(s.游戏体力, 5);
  // The step time moves by a whole step to T + 1800, not to the current T + 1801, so the second
  // already waited counts toward the next unit.
  EXPECT_EQ(Time(), T + 1800);
}

TEST_F(EnergyTest, StartingBelowFullKeepsTheStepTime) {
  const int T = 1'000'000;
  store.SetInt("FatigueTime", T);
  store.SetInt("FatigueCount", 2);
  store.SetInt("First", 1);
  s.游戏体力 = 2;
  At(T + 1000);
  进入游戏(s, c);
  EXPECT_EQ(Count(), 1);
  // Below full a refill is already running. Resetting the time here would throw away the 1000
  // seconds already waited.
  EXPECT_EQ(Time(), T);
}

TEST_F(EnergyTest, RefillSteps) {
  struct Case {
    int count;
    int elapsed;  // seconds since the stored step time
    int countAfter;
    int stepsMoved;  // the step time moves by this many 1800 s steps
  };
  // A step is due once strictly more than 1800 seconds have passed: 5401 seconds make three steps
  // and 3 + 3 is capped at 5, while exactly 1800 make none.
  const Case cases[] = {
      {3, 3 * 1800 + 1, 5, 3},  // three steps in one tick, capped at 5
      {0, 1800, 0, 0},          // strictly greater
      {0, 1801, 1, 1},
      {1, 2 * 1800 + 1, 3, 2},
      {5, 10 * 1800 + 1, 5, 10},  // full: the clock still moves on
      {2, -5000, 2, 0},           // a clock set back refills nothing
  };
  for (const Case& k : cases) {
    const int T = 2'000'000;
    store.SetInt("FatigueTime", T);
    store.SetInt("FatigueCount", k.count);
    At(T + k.elapsed);
    // The result says whether the step time moved, not whether a unit was gained: the full row
    // returns true with its count unchanged.
    EXPECT_EQ(疲劳值检测(s, c), k.stepsMoved > 0);
    EXPECT_EQ(s.游戏体力, k.countAfter) << k.elapsed;
    EXPECT_EQ(Count(), k.countAfter);
    EXPECT_EQ(Time(), T + k.stepsMoved * 1800) << k.elapsed;
    EXPECT_EQ(s.游戏体力计时, Time());
  }
}

TEST_F(EnergyTest, AStoredCountOutsideWhatPlayMakesIsPutInRange) {
  const int T = 2'000'000;
  for (auto [stored, kept] : {std::pair{1'000'004, 5}, {6, 5}, {-7, 0}, {INT_MIN, 0}}) {
    store.SetInt("FatigueTime", T);
    store.SetInt("FatigueCount", stored);
    log.lines.clear();
    // Ten seconds are too few for a refill, so the only change to the count is the limit to 0 to
    // 5.
    At(T + 10);
    初始化游戏体力(s, c);
    EXPECT_EQ(s.游戏体力, kept) << stored;
    EXPECT_EQ(Count(), kept);
    EXPECT_EQ(log.lines.size(), 1u);
    // The bad value is put back because loading has already corrected it; the periodic check must
    // apply the same limits by itself.
    store.SetInt("FatigueCount", stored);
    疲劳值检测(s, c);
    EXPECT_EQ(s.游戏体力, kept) << stored;
  }
}

TEST_F(EnergyTest, CountdownToTheNextUnitEndsWhenTheRefillComes) {
  struct Case {
    int count;
    int elapsed;  // seconds since the step time
    int left;
    const char* text;
  };
  // The wait is 1801 minus the elapsed seconds: 1795 leaves 6. A negative elapsed time counts as
  // 0, and full energy gives -1, which turns into an empty text.
  const Case cases[] = {
      {5, 100, -1, ""},                 // full: nothing to wait for
      {3, 0, 1801, "下次恢复 30:01"},   // the refill needs strictly more than 1800 s
      {3, 1795, 6, "下次恢复 0:06"},
      {3, 1801, 0, "下次恢复 0:00"},    // due: the next check refills
      {0, -5000, 1801, "下次恢复 30:01"},  // a clock set back waits no longer than one step
  };
  for (const Case& k : cases) {
    const int T = 2'000'000;
    s.游戏体力 = k.count;
    s.游戏体力计时 = T;
    At(T + k.elapsed);
    EXPECT_EQ(下次恢复秒数(s, c), k.left) << k.elapsed;
    EXPECT_EQ(恢复倒计时文字(k.left), k.text) << k.elapsed;
  }
  // From an hour up the text gains an hours part, and the minutes are padded to two digits.
  EXPECT_EQ(恢复倒计时文字(3 * 3600 + 5 * 60 + 7), "下次恢复 3:05:07");
}

TEST_F(EnergyTest, RewardAddsOneBelowFullOnly) {
  s.游戏体力 = 4;
  Outcome out = 增加疲劳值(s, c);
  EXPECT_EQ(s.游戏体力, 5);
  EXPECT_EQ(Count(), 5);
  ASSERT_EQ(Shown(out).tips.size(), 1u);
  EXPECT_EQ(Shown(out).tips[0].Text(), "疲劳值 +1");
  // At 5 the second reward does nothing and reports nothing, so no tip claims a gain.
  out = 增加疲劳值(s, c);
  EXPECT_EQ(s.游戏体力, 5);
  EXPECT_TRUE(Shown(out).tips.empty());
  EXPECT_TRUE(out.events.empty());
}

TEST_F(EnergyTest, NoEnergyRefusesTheStart) {
  s.游戏体力 = 0;
  Outcome out = 进入游戏(s, c);
  const game::ScreenDirections shown = Shown(out);
  ASSERT_EQ(shown.tips.size(), 1u);
  EXPECT_EQ(shown.tips[0].kind, Tip::Kind::Slider);
  EXPECT_EQ(shown.tips[0].Text(), "体力不足");
  EXPECT_EQ(shown.sounds, std::vector<音效>{音效::报错音效});
  ASSERT_EQ(out.events.size(), 1u);
  EXPECT_EQ(out.events[0].kind, VoyageEvent::Kind::EntryRefused);
  // The refusal comes before any write: nothing is spent and the store gets no count.
  EXPECT_FALSE(store.HasKey("FatigueCount"));
}

TEST_F(EnergyTest, FirstPlayOpensTheStoryLaterPlaysTheTalentSelection) {
  s.游戏体力 = 5;
  Outcome first = 进入游戏(s, c);
  // The energy change is reported before the entry. The last value of VoyageEntered is 1 for the
  // story and 0 afterwards; the first entry sets "First", which makes the second one deal traits
  // instead.
  ASSERT_EQ(first.events.size(), 2u);
  EXPECT_EQ(first.events[0], events::Changed(Attribute::游戏体力, -1, 4));
  EXPECT_EQ(first.events[1], events::WithId(VoyageEvent::Kind::VoyageEntered, 0, 1));  // the story's
  EXPECT_EQ(store.GetInt("First"), 1);
  Outcome second = 进入游戏(s, c);
  ASSERT_EQ(second.events.size(), 3u);
  EXPECT_EQ(second.events[1], events::WithId(VoyageEvent::Kind::VoyageEntered, 0, 0));
  EXPECT_EQ(second.events[2], events::WithId(VoyageEvent::Kind::TraitsDealt, 0, 0));
  EXPECT_EQ(s.游戏体力, 3);
}

}  // namespace
}  // namespace rules::testing
