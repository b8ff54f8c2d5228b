/*
 * Plays whole voyages by policy through the game harness and checks that they end and can be
 * repeated from their seed. Each run listens to the debug log for the seed line, ticks until the
 * end screen is active and copies the outcome into a plain struct, because the game is destroyed
 * before the run returns. The second test feeds the seed read from one run's log into another run.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/platform/debug_log.h"
#include "game/GameController.h"
#include "game/PlayOptions.h"
#include "support/CleanStateTest.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

struct Ending {
  bool ended = false;
  bool won = false;
  int days = 0;
  float mileage = 0;
  std::vector<std::string> seedLines;
};

class Autoplay : public test_support::CleanStateTest {
 protected:
  // Launches the game with the command line's play options and lets it play until the first
  // voyage reaches the end screen.
  Ending PlayOne(const std::string& policy, std::optional<std::uint64_t> seed, std::uint64_t launchSeed = 1) {
    Ending ending;
    // Added before the launch so that no seed line is missed. It writes into the local result, so
    // it has to be removed before this function returns.
    const int sink = engine::DebugLog::AddSink([&](engine::LogLevel, const std::string& line) {
      if (line.rfind("voyage seed ", 0) == 0) ending.seedLines.push_back(line);
    });
    {
      GameHarness game(HarnessOptions{.seed = launchSeed, .presentationSpeed = 4, .play = {seed, policy}});
      GameController& c = game.controller();
      ending.ended = game.TickUntil([&] { return c.界面[3]->activeSelf(); }, 3000);
      // The distance alone decides: 10000 or more counts as won.
      ending.won = c.voyage.里程 >= 10000;
      ending.days = c.voyage.游戏天数;
      ending.mileage = c.voyage.里程;
    }
    engine::DebugLog::RemoveSink(sink);
    return ending;
  }
};

TEST_F(Autoplay, EveryPolicyPlaysAVoyageToItsEndAndNamesItsSeed) {
  for (const char* policy : {"careful", "reckless", "random"}) {
    const Ending e = PlayOne(policy, 5);
    EXPECT_TRUE(e.ended) << policy;
    EXPECT_GT(e.days, 1) << policy;
    ASSERT_EQ(e.seedLines.size(), 1u) << policy;
    EXPECT_EQ(e.seedLines[0], "voyage seed 5 (play it again with --seed 5)");
  }
}

TEST_F(Autoplay, TheSeedOfAVoyageSailsItAgainWhateverCameBefore) {
  const Ending first = PlayOne("careful", std::nullopt, 11);
  ASSERT_EQ(first.seedLines.size(), 1u);
  const std::string line = first.seedLines[0];
  // stoull stops at the first character that is not a digit, so "5 (play it again..." gives 5.
  const std::uint64_t seed = std::stoull(line.substr(std::string("voyage seed ").size()));
  // Another launch (its own start-up draws) with the logged seed: the same voyage.
  const Ending again = PlayOne("careful", seed, 99);
  EXPECT_EQ(again.days, first.days);
  // Compared exactly, since a replay must repeat every step.
  EXPECT_EQ(again.mileage, first.mileage);
  EXPECT_EQ(again.won, first.won);
}

}  // namespace
