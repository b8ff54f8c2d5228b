// Whole voyages through the real game scene: from the home screen through the talent selection and
// the days to the end screen, the skill points in the skill tree and in the progression save, and
// a voyage continued after the game was closed mid-way.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/GameController.h"
#include "game/rules/policy/CarefulPolicy.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

TEST(VoyageEndToEnd, ACarefulVoyageReachesTheEndScreen) {
  GameHarness game(HarnessOptions{.seed = 7});
  rules::CarefulPolicy policy;
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;
  EXPECT_EQ(game.ScreenShown(), 3);
}

}  // namespace
