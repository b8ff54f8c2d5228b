// Voyage codes and the records on the real game scene: the day's voyage from the home screen,
// played to its end, lands in the history and the statistics; 再航此线 sails the very same voyage
// again; a code typed over a saved voyage asks first.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/widgets/event_system.h"
#include "game/GameController.h"
#include "game/GameSession.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "support/CleanStateTest.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

// A game scene with a fixed seed and a CarefulPolicy that plays in the player's place. googletest
// builds a new fixture for each test, so neither member carries a voyage over to the next one.
class RecordsScreens : public test_support::CleanStateTest {
 protected:
  RecordsScreens() : game(HarnessOptions{.seed = 3, .presentationSpeed = 20}) {}
  GameController& c() { return game.controller(); }
  // Goes through the controller on each call and returns a reference, so counts read after a
  // voyage or an import are the current ones.
  const progression::VoyageRecords& records() { return c().session().records; }

  GameHarness game;
  rules::CarefulPolicy policy;
};

TEST_F(RecordsScreens, TheDaysVoyageIsRecordedAndItsCodeSailsTheSameVoyageAgain) {
  // Taken before the click, so the voyage that starts can be compared with the code the session
  // offered.
  const rules::VoyageCode daily = c().session().DailyCode();
  const int energy = c().voyage.游戏体力;
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Daily"));
  game.Settle();
  ASSERT_EQ(game.ScreenShown(), 2) << "the trait screen is skipped";
  EXPECT_EQ(c().voyage.游戏体力, energy - 1);
  // The traits come from the code, not from a choice on screen.
  EXPECT_EQ(c().voyage.天赋编号, daily.traits);
  EXPECT_EQ(c().voyage.voyageCode, *rules::WriteVoyageCode(daily));
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;

  ASSERT_EQ(records().Records().size(), 1u);
  // Kept by value, because the second voyage below adds to the list this record is read from.
  const progression::VoyageRecord first = records().Records().back();
  EXPECT_EQ(first.code, *rules::WriteVoyageCode(daily));
  EXPECT_TRUE(first.daily);
  EXPECT_EQ(records().Stats().dailyStreak, 1);
  EXPECT_EQ(records().Stats().voyages, 1);
  EXPECT_GT(first.days, 0);

  // From the end screen back home, then the history's first row sails it again.
  c().切换界面(0);
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/History"));
  game.Settle();
  ASSERT_TRUE(game.Click("Progression/History/Bg/List/Content/Voyage/Panel/Again"));
  game.Settle();
  ASSERT_EQ(game.ScreenShown(), 2);
  EXPECT_FALSE(game.Shown("Progression/History"));
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;
  ASSERT_EQ(records().Records().size(), 2u);
  const progression::VoyageRecord second = records().Records().back();
  // The same policy plays the same code, so days, score and ending must match exactly. Any chance
  // in the voyage that did not follow from the code could make them differ.
  EXPECT_EQ(second.code, first.code);
  EXPECT_EQ(second.days, first.days);
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.end, first.end);
  EXPECT_FALSE(second.daily) << "the day's voyage counts once a day";
}

TEST_F(RecordsScreens, ACodeTypedOverASavedVoyageAsksFirst) {
  ASSERT_TRUE(game.StartVoyage(policy)) << game.stuck;
  c().切换界面(0);
  game.Settle();
  // Seed 777 with three trait ids; the written code is compared again once the voyage has started.
  const std::string code = *rules::WriteVoyageCode({777, {10001, 10006, 10011}});
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Code"));
  game.Settle();
  engine::Keyboard::Type(code);
  ASSERT_TRUE(game.Click("Progression/VoyageCode/Bg/Sail"));
  ASSERT_TRUE(game.Shown("Overlays/CodeQuestion"));
  // Read after StartVoyage, so what the saved voyage cost is already out of it: cancelling must
  // leave this number alone and confirming must take exactly one.
  const int energy = c().voyage.游戏体力;
  ASSERT_TRUE(game.Click("Overlays/CodeQuestion/Card/Cancel"));
  EXPECT_EQ(c().voyage.游戏体力, energy);
  EXPECT_TRUE(game.Shown("Progression/VoyageCode")) << "cancelled: the code is still there";

  // Nothing is typed again here, so this click also relies on the page having kept the code
  // through the cancel.
  ASSERT_TRUE(game.Click("Progression/VoyageCode/Bg/Sail"));
  ASSERT_TRUE(game.Click("Overlays/CodeQuestion/Card/Confirm"));
  // Waits for both conditions, since the screen number alone does not say that the switch has
  // finished.
  game.TickUntil([&] { return game.ScreenShown() == 2 && !c().switching(); });
  ASSERT_EQ(game.ScreenShown(), 2);
  EXPECT_EQ(c().voyage.voyageCode, code);
  EXPECT_EQ(c().voyage.游戏体力, energy - 1);
}

TEST_F(RecordsScreens, ExportThenImportGivesBackTheProgressAndADamagedTextChangesNothing) {
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Daily"));
  game.Settle();
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;
  c().切换界面(0);
  game.Settle();
  // Both stored strings are captured before the export, with the voyage finished and home settled;
  // the import must later restore them character for character.
  const std::string exportedSave = engine::Prefs::GetString("Save");
  const std::string exportedHistory = engine::Prefs::GetString("History");
  ASSERT_TRUE(game.Click("Screens/Home/Bg/History"));
  ASSERT_TRUE(game.Click("Progression/History/Bg/Header/Statistics"));
  ASSERT_TRUE(game.Click("Progression/Statistics/Bg/Export"));
  // Copied to a local because the damaged text is put on the same clipboard before the good one is
  // needed.
  const std::string text = engine::Clipboard::Text();
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  ASSERT_EQ(text.rfind("YH1-", 0), 0u);

  // More progress after the export: a second voyage.
  game.Click("Progression/Statistics/Bg/Header/Back");
  game.Click("Progression/History/Bg/Header/Back");
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Daily"));
  game.Settle();
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;
  c().切换界面(0);
  game.Settle();
  ASSERT_EQ(records().Records().size(), 2u);
  // The history with two voyages serves twice: a refused import must leave it as it is, and an
  // accepted one must keep it as the backup.
  const std::string laterHistory = engine::Prefs::GetString("History");

  ASSERT_TRUE(game.Click("Screens/Home/Bg/History"));
  ASSERT_TRUE(game.Click("Progression/History/Bg/Header/Statistics"));
  engine::Clipboard::SetText(text.substr(0, text.size() / 2));  // cut short
  ASSERT_TRUE(game.Click("Progression/Statistics/Bg/Import"));
  // The cut text is turned down before the question, so there is nothing to confirm and the stored
  // history stays.
  EXPECT_FALSE(game.Shown("Overlays/ImportQuestion"));
  EXPECT_EQ(engine::Prefs::GetString("History"), laterHistory);

  engine::Clipboard::SetText(text);
  ASSERT_TRUE(game.Click("Progression/Statistics/Bg/Import"));
  ASSERT_TRUE(game.Shown("Overlays/ImportQuestion"));
  ASSERT_TRUE(game.Click("Overlays/ImportQuestion/Card/Confirm"));
  EXPECT_EQ(engine::Prefs::GetString("Save"), exportedSave);
  EXPECT_EQ(engine::Prefs::GetString("History"), exportedHistory);
  EXPECT_EQ(records().Records().size(), 1u) << "the models show what was imported";
  // The backup's key ends in the session clock's seconds at the import, so this lookup needs the
  // clock to still read the same second.
  const std::string backup = "History.before-import." + std::to_string(c().session().services.clock.NowSeconds());
  EXPECT_EQ(engine::Prefs::GetString(backup), laterHistory) << "what the import replaced is kept";
}

}  // namespace
