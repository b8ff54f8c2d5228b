/*
 * Drives the day cycle and the end of a voyage. 进入下一天 takes the daily losses, checks for an end
 * and, if the voyage goes on, advances the day and saves; 进入下一天后半 then brings up the event or the
 * debuff prompt. 判断游戏结束 picks the cause of an end, and 显示结束故事 turns days, draws and cures into
 * score and skill points. Random draws come from the pinned list, and the fixture sets the debuff
 * odds to zero so that losses are exact unless a test raises them.
 */
#include <algorithm>

#include "VoyageTest.h"

namespace rules::testing {
namespace {

class DayTest : public VoyageTest {
 protected:
  // The odds are set after NewVoyage, and a test that calls NewVoyage again has to set the ones it
  // relies on once more.
  void SetUp() override {
    NewVoyage();
    s.体力Debuff概率 = s.健康Debuff概率 = s.物资Debuff概率 = 0;
  }
};

TEST_F(DayTest, TakesTheDailyLossesGivesPointsAndSaves) {
  progression.bonus.额外行动点 = 2;
  s.健康Debuff = true;  // disease: health loses its extra amount too
  const int health = s.健康, physique = s.体力, supplies = s.物资, points = s.行动点数;
  const int day = s.游戏天数;
  Outcome out = 进入下一天(s, c);
  ASSERT_GE(out.events.size(), 1u);
  EXPECT_EQ(out.events[0], events::WithId(VoyageEvent::Kind::DayAdvanced, day + 1));
  // The reported change must equal the difference in the state, sign included, so that a reader of
  // the events can follow the voyage without seeing the state.
  EXPECT_EQ(ChangeOf(out, Attribute::健康), static_cast<float>(s.健康 - health));
  EXPECT_EQ(ChangeOf(out, Attribute::体力), static_cast<float>(s.体力 - physique));
  EXPECT_EQ(ChangeOf(out, Attribute::物资), static_cast<float>(s.物资 - supplies));
  EXPECT_EQ(ChangeOf(out, Attribute::行动点数), static_cast<float>(s.行动点数 - points));
  EXPECT_EQ(s.健康, health - s.每日健康减少 - s.健康Debuff额外减少);
  EXPECT_EQ(s.体力, physique - s.每日体力减少);
  EXPECT_EQ(s.物资, supplies - s.每日物资减少);
  EXPECT_EQ(s.行动点数, points + s.每日行动恢复 + 2);
  EXPECT_EQ(s.游戏天数, day + 1);
  EXPECT_FALSE(Ended(out));
  EXPECT_TRUE(有进行中的航行(c));
  // The record holds the day that was just completed, one less than the new 游戏天数.
  EXPECT_EQ(progression.读取成就(Counter::最长航行), day);
}

TEST(DayOverlayText, ShowsEachValueAsItsBarDoes) {
  struct Case {
    int value;
    float maximum;
    const char* shown;
  };
  // The shown number is held between 0 and the maximum: 108 of 100 reads 100/100 and -4 reads
  // 0/100.
  const Case cases[] = {{108, 100, "100/100"}, {110, 110, "110/110"}, {-4, 100, "0/100"}, {37, 100, "37/100"}};
  for (const Case& k : cases) {
    const DayOverlay overlay{3, k.value, 50, 50, k.maximum, 100, 100};
    EXPECT_EQ(overlay.Text(), std::string("第3天\n\n健康：") + k.shown + "\n体力：50/100\n物资：50/100") << k.value;
  }
}

TEST_F(DayTest, LongestVoyageCounterOnlyGrows) {
  progression.存储成就(Counter::最长航行, 50);
  // Comparing the save count shows that an unbeaten record is not written again, not merely that
  // its value stays 50.
  const int saves = progression.saves;
  进入下一天(s, c);
  EXPECT_EQ(progression.读取成就(Counter::最长航行), 50);
  EXPECT_EQ(progression.saves, saves);
}

TEST_F(DayTest, CatchesAtMostOneDebuffByTheSummedWeights) {
  struct Case {
    int r;
    bool storm, disease, famine;
  };
  // Three weights of 1000 split the range of r: 0 to 999 is the storm, 1000 to 1999 the disease,
  // 2000 to 2999 the famine, and from 3000 on the day brings nothing.
  const Case cases[] = {
      {0, true, false, false},     {999, true, false, false},  {1000, false, true, false},
      {1999, false, true, false},  {2000, false, false, true}, {2999, false, false, true},
      {3000, false, false, false}, {9999, false, false, false},
  };
  for (const Case& k : cases) {
    // An active debuff blocks the next one, so each row needs a new voyage or the catch of the row
    // before would decide it.
    NewVoyage();
    s.体力Debuff概率 = s.健康Debuff概率 = s.物资Debuff概率 = 1000;
    pinned.ints = {k.r};
    进入下一天(s, c);
    EXPECT_EQ(s.体力Debuff, k.storm) << k.r;
    EXPECT_EQ(s.健康Debuff, k.disease) << k.r;
    EXPECT_EQ(s.物资Debuff, k.famine) << k.r;
  }
}

TEST_F(DayTest, NoSecondDebuffWhileOneIsActive) {
  s.体力Debuff概率 = s.健康Debuff概率 = s.物资Debuff概率 = 10000;
  s.物资Debuff = true;
  // With odds of 10000 a draw of 0 would bring the storm. The number still waiting in the list at
  // the end proves that the active famine stopped the check before the draw.
  pinned.ints = {0};
  进入下一天(s, c);
  EXPECT_FALSE(s.体力Debuff);
  EXPECT_FALSE(s.健康Debuff);
  EXPECT_EQ(pinned.ints.size(), 1u);  // not even drawn
}

TEST_F(DayTest, EndCheckOrderAndCounters) {
  struct Case {
    int physique, health, supplies;
    float mileage;
    std::optional<EndCause> cause;
    std::optional<Counter> key;  // the one counter a defeat sets
  };
  // Columns are physique, health, supplies and mileage. Attributes are tested in that order and
  // before the mileage, and the journey is complete from 10000 on, so 9999.9 with 1 left in each
  // attribute continues.
  const Case cases[] = {
      {0, 0, 50, 0, EndCause::体力归零, Counter::体力归零},  // physique first when both are empty
      {50, 0, 0, 0, EndCause::健康归零, Counter::健康归零},
      {50, 50, -3, 0, EndCause::物资归零, Counter::物资归零},
      {50, 50, 50, 10000, EndCause::完成旅程, std::nullopt},
      {1, 1, 1, 9999.9f, std::nullopt, std::nullopt},
      {0, 50, 50, 10000, EndCause::体力归零, Counter::体力归零},  // a defeat wins over the mileage
  };
  for (const Case& k : cases) {
    // The counters must start at zero for each row, since the test below counts how many of them
    // are set. The voyage itself can be reused because the row overwrites the four values the
    // check reads.
    MemoryProgression fresh;
    VoyageContext ctx{FixtureData(), clock, fresh, store, cipher, log};
    s.体力 = k.physique;
    s.健康 = k.health;
    s.物资 = k.supplies;
    s.里程 = k.mileage;
    Outcome out;
    EXPECT_EQ(判断游戏结束(s, ctx, out), k.cause.has_value());
    if (!k.cause) {
      EXPECT_TRUE(out.events.empty());
      continue;
    }
    ASSERT_EQ(out.events.size(), 1u);
    EXPECT_EQ(out.events[0], events::Ended(*k.cause == EndCause::完成旅程, *k.cause));
    // Counting the nonzero entries catches a defeat that sets a second counter beside its own; a
    // completed journey sets none here.
    const auto counters = std::count_if(fresh.counters.begin(), fresh.counters.end(), [](int v) { return v != 0; });
    EXPECT_EQ(counters, k.key ? 1 : 0);
    if (k.key) {
      EXPECT_EQ(fresh.读取成就(*k.key), 1);
      EXPECT_EQ(fresh.saves, 1);
    }
    // The end screen that follows names the cause its picture shows; what it shows depends on the
    // mileage alone, so a full journey reads as one even when an attribute ran out with it.
    const std::optional<EndScreen> end = Shown(显示结束故事(s, ctx)).endScreen;
    ASSERT_TRUE(end);
    EXPECT_EQ(end->cause, k.mileage >= 10000 ? EndCause::完成旅程 : *k.cause);
  }
}

TEST_F(DayTest, DayThatEmptiesAnAttributeEndsBeforeTheDayGrows) {
  s.体力 = s.每日体力减少;  // reaches exactly 0
  const int day = s.游戏天数;
  // The text from before the day is kept because a day that ends the voyage returns without
  // saving; the store must still hold exactly this.
  const std::string saved = store.GetText("Playing");
  Outcome out = 进入下一天(s, c);
  ASSERT_TRUE(Ended(out));
  EXPECT_EQ(*out.events.Ending(), events::Ended(false, EndCause::体力归零));
  // The losses are reported even though the day did not advance, so the events still explain why
  // the voyage ended.
  EXPECT_EQ(ChangeOf(out, Attribute::体力), static_cast<float>(-s.每日体力减少));
  EXPECT_EQ(s.游戏天数, day);
  EXPECT_EQ(store.GetText("Playing"), saved);

  NewVoyage();
  s.体力 = s.每日体力减少 + 1;  // 1 left: the voyage goes on
  EXPECT_FALSE(Ended(进入下一天(s, c)));
}

TEST_F(DayTest, EveryFifthDayShowsItsEventOtherDaysTheDebuffPrompt) {
  // Days divisible by five take the event at index day / 5, modulo the length of the order. Day 5
  // therefore shows index 1, not index 0.
  s.游戏天数 = 4;
  进入下一天(s, c);  // day 5
  Outcome out = 进入下一天后半(s, c);
  EXPECT_EQ(Shown(out).eventToShow, s.事件触发顺序[1]);
  EXPECT_EQ(s.当前事件, s.事件触发顺序[1]);
  EXPECT_FALSE(s.事件解决);
  EXPECT_FALSE(Shown(out).prompt);

  进入下一天(s, c);  // day 6
  out = 进入下一天后半(s, c);
  EXPECT_FALSE(Shown(out).eventToShow);
  EXPECT_TRUE(Shown(out).prompt);
}

TEST_F(DayTest, EventOrderWrapsAroundOnLongVoyages) {
  const int events = static_cast<int>(s.事件触发顺序.size());  // six in the fixture
  // With six events, day 30 gives 30 / 5 = 6, which wraps to index 0; day 40 below gives 8, which
  // wraps to index 2.
  s.游戏天数 = 5 * events;
  Outcome out = 进入下一天后半(s, c);
  EXPECT_EQ(Shown(out).eventToShow, s.事件触发顺序[0]);
  s.游戏天数 = 5 * (events + 2);
  out = 进入下一天后半(s, c);
  EXPECT_EQ(Shown(out).eventToShow, s.事件触发顺序[2]);
  // An id the table does not know makes a quiet day with the prompt check.
  s.事件触发顺序[2] = 4242;
  out = 进入下一天后半(s, c);
  EXPECT_FALSE(Shown(out).eventToShow);
  EXPECT_TRUE(Shown(out).prompt);
}

TEST_F(DayTest, RewardBoxCountsDownStaysOpenThenCloses) {
  s.宝箱天数 = 2;
  s.宝箱消失天数 = 1;
  std::vector<bool> shown;  // the button shows exactly while the box is open
  // Both counters are read after the first half. Day one counts 2 down to 1; day two opens the box
  // at 0 and uses up its one day of stay; day three restarts at 10 and 2; day four counts down to
  // 9. The box is thus open on the second day only.
  std::vector<std::pair<int, int>> counts;
  for (int day = 0; day < 4; ++day) {
    进入下一天(s, c);
    counts.emplace_back(s.宝箱天数, s.宝箱消失天数);
    进入下一天后半(s, c);
    shown.push_back(s.宝箱天数 == 0);
  }
  // 2 → 1; then open (0) with one day to stay; open again with none left; then it closes and
  // the countdown starts over from the constants (10 and 2 in the fixture).
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {10, 2}, {9, 2}}));
}

TEST_F(DayTest, TheDaysSaveHoldsItsOpenEventAndBoxCountdown) {
  // Whatever ends the game under the overlay, continuing finds what its second half shows.
  s.游戏天数 = 9;
  s.事件解决 = true;  // the previous event was answered
  s.宝箱天数 = 9;
  进入下一天(s, c);  // day 10, killed before the overlay's second half
  // An empty state filled from the store alone, so what the checks below find must have been saved
  // by the first half.
  VoyageState continued;
  std::optional<Outcome> out = 读取继续游戏(continued, c);
  ASSERT_TRUE(out);
  EXPECT_EQ(Shown(*out).eventToShow, s.事件触发顺序[2]);
  // The event day clears the answered flag before saving; otherwise a continued voyage would take
  // the new event as already resolved.
  EXPECT_FALSE(continued.事件解决);
  EXPECT_EQ(continued.宝箱天数, 8);
  // The second half itself changes nothing that is saved.
  const std::string saved = 存档文字(s);
  EXPECT_EQ(Shown(进入下一天后半(s, c)).eventToShow, s.事件触发顺序[2]);
  EXPECT_EQ(存档文字(s), saved);
}

TEST_F(DayTest, RewardBoxGivesThreeOfEachAttributeCardOnlyWhenOpen) {
  s.宝箱天数 = 1;
  // At 1 the box is still closed, and the press gives no cards, events or sound.
  Outcome closed = 宝箱按钮方法(s, c);
  EXPECT_TRUE(closed.events.empty());
  EXPECT_TRUE(Shown(closed).sounds.empty());
  EXPECT_EQ(s.拥有体力卡, 0);

  s.宝箱天数 = 0;
  Outcome out = 宝箱按钮方法(s, c);
  EXPECT_EQ(s.拥有体力卡, 3);
  EXPECT_EQ(s.拥有健康卡, 3);
  EXPECT_EQ(s.拥有物资卡, 3);
  // Taking the reward restarts both countdowns, which also closes the box, since only 0 counts as
  // open.
  EXPECT_EQ(s.宝箱天数, 10);
  EXPECT_EQ(s.宝箱消失天数, 2);
  // One event stands for all three gifts; the three staggered tips are derived from it.
  EXPECT_EQ(std::vector<VoyageEvent>(out.events.begin(), out.events.end()),
            std::vector<VoyageEvent>{events::WithId(VoyageEvent::Kind::BoxFound, 0, 3)});
  const game::ScreenDirections shown = Shown(out);
  EXPECT_EQ(shown.sounds, std::vector<音效>{音效::使用按钮});
  ASSERT_EQ(shown.tips.size(), 3u);
  EXPECT_EQ(shown.tips[0].Text(), "获得体力卡 x3");
  EXPECT_EQ(shown.tips[1].Text(), "获得健康卡 x3");
  EXPECT_FLOAT_EQ(shown.tips[1].delaySeconds, 0.2f);
  EXPECT_EQ(shown.tips[2].Text(), "获得物资卡 x3");
}

TEST_F(DayTest, ScoreAndSkillPoints) {
  struct Case {
    bool won;
    int day, draws, cures;
    int score;
    EndScreen::Story story;
  };
  // The score is draws + 10 per day + 5 per cure, plus 300 for a journey completed by day 100. Day
  // 80 with 50 draws and 2 cures gives 1160, and dividing by 100 in integers leaves 11 skill
  // points. Day 101 loses the 300 and gets the late story but still counts as a win.
  const Case cases[] = {
      {true, 80, 50, 2, 50 + 800 + 10 + 300, EndScreen::Story::成功故事},
      {true, 100, 0, 0, 1000 + 300, EndScreen::Story::成功故事},
      {true, 101, 50, 2, 50 + 1010 + 10, EndScreen::Story::超时故事},
      {false, 30, 70, 3, 70 + 300 + 15, EndScreen::Story::None},
  };
  for (const Case& k : cases) {
    MemoryProgression fresh;
    VoyageContext ctx{FixtureData(), clock, fresh, store, cipher, log};
    s.游戏天数 = k.day;
    s.抽卡次数 = k.draws;
    s.解决事件次数 = k.cures;
    // Victory is not passed in: 显示结束故事 reads it from the mileage, with 10000 as the finish.
    s.里程 = k.won ? 10000 : 5000;
    Outcome out = 显示结束故事(s, ctx);
    const std::optional<EndScreen> endScreen = Shown(out).endScreen;
    ASSERT_TRUE(endScreen);
    EXPECT_EQ(endScreen->胜利, k.won);
    EXPECT_EQ(endScreen->story, k.story);
    EXPECT_EQ(endScreen->显示结束语[0],
              "历经" + std::to_string(k.day) + (k.won ? "天完成了旅程" : "天"));
    EXPECT_EQ(endScreen->显示结束语[1], "抽卡次数：" + std::to_string(k.draws) + "次");
    EXPECT_EQ(endScreen->显示结束语[2], "游戏积分：" + std::to_string(k.score));
    EXPECT_EQ(s.游戏结束获得积分, k.score / 100);
    EXPECT_EQ(endScreen->显示结束语[3], "获得技能点：" + std::to_string(k.score / 100));
    EXPECT_EQ(fresh.points, k.score / 100);
    EXPECT_EQ(fresh.读取成就(Counter::完成航行), k.won ? 1 : 0);
    EXPECT_EQ(Shown(out).sounds, std::vector<音效>{k.won ? 音效::游戏成功音效 : 音效::游戏失败音效});
    const VoyageEvent* scored = out.events.Find(VoyageEvent::Kind::VoyageScored);
    ASSERT_TRUE(scored);
    EXPECT_EQ(scored->value, static_cast<float>(k.score));
    EXPECT_EQ(scored->amount, k.score / 100);
    EXPECT_FALSE(有进行中的航行(ctx));
  }
}

TEST_F(DayTest, BrokenPointDivisorGivesNoPointsAndAWarning) {
  DataPool broken = FixtureData();
  // The skill points are the score divided by this value. Day 20 alone is worth 200 score, so the
  // zero points below come from the divisor, which is reported in one log line instead of being
  // divided by.
  broken.CVPool.find("Skill_Point_Obtain")->val_1 = 0;
  VoyageContext ctx{broken, clock, progression, store, cipher, log};
  s.游戏天数 = 20;
  结束游戏(s, ctx, false);
  EXPECT_EQ(s.游戏结束获得积分, 0);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace rules::testing
