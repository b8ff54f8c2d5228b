// The screen flow's table: what an operation's domain events get on screen. The cases are the
// event lists the rules report for each way the screens change.
#include "game/ScreenFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using rules::Attribute;
using rules::EndCause;
using rules::VoyageEvent;
using Kind = rules::VoyageEvent::Kind;
namespace events = rules::events;

// The flow's rows read no table for these cases.
const DataPool kNoTables;

// Adds the events one by one, in order. The list has a fixed capacity, so a case with more events
// than kCapacity would throw here.
rules::VoyageEvents ListOf(std::initializer_list<VoyageEvent> list) {
  rules::VoyageEvents out;
  for (const VoyageEvent& e : list) out.push_back(e);
  return out;
}

// One row: the events that go in and the directions expected out. Rows are filled by position, so
// reordering members, above all the adjacent bools, would silently change what the rows mean.
struct FlowCase {
  const char* what;
  rules::VoyageEvents events;
  std::optional<Music> music;
  bool refreshHome, openStory, dayTransition, secondHalf;
  // Empty when no log line is expected.
  std::string logText;
  // With nullopt no screen change is expected, and the fade, objectForm and handlers of that row
  // are not compared.
  std::optional<Screen> target;
  bool fade, objectForm;
  std::vector<AtCover> handlers;
};

TEST(ScreenFlowTest, EachWayTheScreensChangeComesFromItsEvents) {
  // Neighbouring rows differ in one detail that decides the outcome. VoyageEntered with 1 opens
  // the story and names no screen, while 0 followed by TraitsDealt with 0 goes to the talent
  // selection. DayAdvanced alone asks for the transition and its second half; with an ending
  // behind it the transition stays, the second half is dropped and the end screen is the target. A
  // continued voyage that also ends goes to the end screen instead of the voyage screen. Of the
  // attributes changed here, only 游戏体力 refreshes home.
  const FlowCase cases[] = {
      {"the first play opens the story",
       ListOf({events::Changed(Attribute::游戏体力, -1, 4), events::WithId(Kind::VoyageEntered, 0, 1)}),
       Music::选择天赋bgm, true, true, false, false, "", std::nullopt, false, false, {}},
      {"a later play shows the talent selection at once",
       ListOf({events::Changed(Attribute::游戏体力, -1, 3), events::WithId(Kind::VoyageEntered, 0, 0),
               events::WithId(Kind::TraitsDealt, 0, 0)}),
       Music::选择天赋bgm, true, false, false, false, "", Screen::选择天赋, false, false, {}},
      {"the rewarded re-deal stays on the talent screen", ListOf({events::WithId(Kind::TraitsDealt, 0, 1)}),
       std::nullopt, false, false, false, false, "", std::nullopt, false, false, {}},
      {"confirmed traits sail under the fade", ListOf({events::Of(Kind::TraitsConfirmed)}), std::nullopt, false,
       false, false, false, "", Screen::游戏界面, true, false, {AtCover::开始新游戏}},
      {"a new voyage plays the voyage's music",
       ListOf({events::Of(Kind::VoyageStarted), events::WithId(Kind::EventOpened, 1001)}), Music::游戏背景音乐,
       false, false, false, false, "", std::nullopt, false, false, {}},
      {"a continued voyage opens the voyage screen", ListOf({events::WithId(Kind::VoyageContinued, 12)}),
       std::nullopt, false, false, false, false, "", Screen::游戏界面, true, false, {AtCover::修改游戏BGM}},
      {"a continued voyage already sailed home ends instead",
       ListOf({events::WithId(Kind::VoyageContinued, 40), events::Ended(true, EndCause::完成旅程)}), std::nullopt,
       false, false, false, false, "", Screen::结束界面, true, true, {AtCover::显示结束故事}},
      {"a day goes on under its transition",
       ListOf({events::WithId(Kind::DayAdvanced, 8), events::Changed(Attribute::体力, -10, 50)}), std::nullopt,
       false, false, true, true, "", std::nullopt, false, false, {}},
      {"a day that empties an attribute ends without its second half",
       ListOf({events::WithId(Kind::DayAdvanced, 8), events::Changed(Attribute::健康, -10, 0),
               events::Ended(false, EndCause::健康归零)}),
       std::nullopt, false, false, true, false, "健康归零失败", Screen::结束界面, true, true,
       {AtCover::显示结束故事}},
      {"an answer that empties supplies", ListOf({events::Ended(false, EndCause::物资归零)}), std::nullopt, false,
       false, false, false, "物资归零失败", Screen::结束界面, true, true, {AtCover::显示结束故事}},
      {"energy from the ad refreshes home", ListOf({events::Changed(Attribute::游戏体力, 1, 5)}), std::nullopt,
       true, false, false, false, "", std::nullopt, false, false, {}},
      {"a drawn card changes nothing beyond the voyage screen",
       ListOf({events::Changed(Attribute::行动点数, -1, 2), events::Card(Kind::CardDrawn, 卡片类型::健康卡, 1)}),
       std::nullopt, false, false, false, false, "获得健康卡", std::nullopt, false, false, {}},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenDirections d = DirectionsOf(c.events, kNoTables);
    EXPECT_EQ(d.music, c.music);
    EXPECT_EQ(d.refreshHome, c.refreshHome);
    EXPECT_EQ(d.openStory, c.openStory);
    EXPECT_EQ(d.dayTransition, c.dayTransition);
    EXPECT_EQ(d.secondHalf, c.secondHalf);
    // An empty list is compared as an empty string, so element 0 is not read when there is none.
    EXPECT_EQ(d.logLines.empty() ? std::string() : d.logLines[0], c.logText);
    // The line above looks at the first entry alone; this one catches an extra line.
    EXPECT_LE(d.logLines.size(), 1u);
    // Has to be fatal: with a screen on one side only, the code below would read an empty
    // optional. It also ends the whole test, so the later rows are not tried.
    ASSERT_EQ(d.screen.has_value(), c.target.has_value());
    if (!d.screen) continue;
    EXPECT_EQ(d.screen->target, *c.target);
    EXPECT_EQ(d.screen->fade, c.fade);
    EXPECT_EQ(d.screen->objectForm, c.objectForm);
    EXPECT_EQ(d.screen->handlers, c.handlers);
  }
}

TEST(ScreenFlowTest, EachFirstVoyageHintHasItsMoment) {
  // Each hint is the bit at its enum position, so a hint with value 2 becomes 4, and hints that
  // fall together are joined with |.
  const auto bit = [](rules::首航提示 h) { return 1 << static_cast<int>(h); };
  using H = rules::首航提示;
  const struct {
    const char* what;
    rules::VoyageEvents events;
    // The exact mask: a hint too many fails just like a missing one, and 0 expects none. The day
    // that brings a debuff expects two bits at once.
    int hints;
  } cases[] = {
      {"a draw", ListOf({events::Card(Kind::CardDrawn, 卡片类型::健康卡, 1)}), bit(H::抽卡)},
      {"a card used", ListOf({events::Card(Kind::CardUsed, 卡片类型::体力卡)}), bit(H::货仓)},
      {"a refused card is not a use", ListOf({events::Card(Kind::CardRefused, 卡片类型::体力卡)}), 0},
      {"an event", ListOf({events::WithId(Kind::EventOpened, 1001)}), bit(H::事件)},
      {"a day that brings a debuff",
       ListOf({events::WithId(Kind::DayAdvanced, 3), events::WithDebuff(Kind::DebuffCaught, rules::Debuff::风暴)}),
       bit(H::一天结束) | bit(H::危机)},
      {"a cured debuff", ListOf({events::WithDebuff(Kind::DebuffCured, rules::Debuff::风暴)}), 0},
      {"a continued voyage", ListOf({events::WithId(Kind::VoyageContinued, 12)}), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectionsOf(c.events, kNoTables).hints, c.hints) << c.what;
}

// StartOver takes no events, so its switch is checked directly: home, under a fade, with 进入游戏 as
// the single handler.
TEST(ScreenFlowTest, StartingOverGoesHomeAndEntersAtTheMidpoint) {
  const ScreenSwitch to = StartOver();
  EXPECT_EQ(to.target, Screen::首界面);
  EXPECT_TRUE(to.fade);
  EXPECT_EQ(to.handlers, std::vector<AtCover>{AtCover::进入游戏});
}

TEST(VoyageEventsTest, AListThatWouldOverflowSaysSoInsteadOfLosingAnEvent) {
  rules::VoyageEvents list;
  // Fills the list exactly to its limit; the last of these calls must still succeed.
  for (std::size_t i = 0; i < rules::VoyageEvents::kCapacity; ++i) list.push_back(events::WithId(Kind::DayAdvanced, int(i)));
  // The event that does not fit is an ending on purpose, so the last check can tell whether it got
  // in.
  EXPECT_THROW(list.push_back(events::Of(Kind::VoyageEnded)), std::length_error);
  // The refused call must leave the list as it was: same size and no ending to be found.
  EXPECT_EQ(list.size(), rules::VoyageEvents::kCapacity);
  EXPECT_EQ(list.Ending(), nullptr);
}

}  // namespace
}  // namespace game
