/*
 * These tests check calendar conversion in both directions, replacement of the process-wide clock,
 * and repeatable random sequences after seeding.
 */
#include "engine/platform/services.h"

#include <gtest/gtest.h>

#include "support/CleanStateTest.h"

using ClockTest = test_support::CleanStateTest;
using RandomTest = test_support::CleanStateTest;

using namespace engine;

TEST(DateTimeTest, RoundTripsAndCountsWholeDays) {
  struct Case {
    DateTime d;
    std::int64_t seconds;
  };
  // Seconds count from the start of 1970. The cases include a leap day at noon and a date before
  // the epoch: one day earlier is -86400, so negative counts must still give the right date.
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{2000, 2, 29, 12, 0, 0}, 951825600},
      {{2026, 12, 23, 23, 59, 59}, 1798070399},
      {{1969, 12, 31, 0, 0, 0}, -86400},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.d.ToSeconds(), c.seconds);
    EXPECT_EQ(DateTime::FromSeconds(c.seconds), c.d);
  }
}

TEST_F(ClockTest, InstalledClockIsUsedUntilRemoved) {
  Clock::Set({2026, 1, 2, 3, 4, 5});
  EXPECT_EQ(Clock::Now(), (DateTime{2026, 1, 2, 3, 4, 5}));
  Clock::Install(nullptr);
  EXPECT_GE(Clock::Now().year, 2024);
}

TEST_F(RandomTest, SeededSequencesRepeatAndStayInRange) {
  Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 10000));
  Random::Seed(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10000), first[i]);
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 10000);
  // An empty integer range returns its lower bound. Integer ranges exclude the upper bound, while
  // the float range below may return it.
  EXPECT_EQ(Random::Range(5, 5), 5);
  float f = Random::Range(1.0f, 2.0f);
  EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
}
