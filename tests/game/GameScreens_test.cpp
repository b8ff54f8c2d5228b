// The voyage screens on the real game scene: what the rules cannot show.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/GameController.h"

using test_support::GameHarness;

namespace {

TEST(GameScreens, HomeOpensWithTheStartButton) {
  GameHarness game;
  EXPECT_EQ(game.ScreenShown(), 0);
  EXPECT_TRUE(game.Shown("Screens/Home/Bg/Buttons/Start"));
  EXPECT_FALSE(game.Shown("Screens/Home/Bg/Buttons/Continue"));
}

}  // namespace
