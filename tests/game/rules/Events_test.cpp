/*
 * Answers voyage events and checks what follows: the effect's text, the changed state, the ordered
 * list of voyage events and the screen directions made from it. Amounts are tested by writing a
 * hand-made row over the current event's row in a copy of the tables and answering with option
 * one. Later tests show fixture events by id instead, and the last follows the debuff prompt,
 * whose result depends on what the previous check recorded.
 */
#include <climits>

#include "VoyageTest.h"

namespace rules::testing {
namespace {

class EventsTest : public VoyageTest {
 protected:
  void SetUp() override { NewVoyage(); }

  // Fills in option one alone, so the row has to be answered or worded with `true`. A caller that
  // puts the row into a table also sets event_id to the row's key.
  Events_Data Event(int type, int x, int y) {
    Events_Data e;
    e.select_1_type = type;
    e.val1_x = x;
    e.val1_y = y;
    return e;
  }
};

TEST_F(EventsTest, EffectTexts) {
  struct Case {
    int type, x, y;
    const char* text;
  };
  // Attribute amounts carry a sign except for 0. Type 3 texts leave y out, as the storm with 9
  // shows, and pairs without an effect give an empty text.
  const Case cases[] = {
      {1, 1, -10, "健康值 -10"},   {1, 1, 5, "健康值 +5"},      {1, 2, 3, "体力值 +3"},
      {1, 3, -7, "物资值 -7"},     {1, 3, 0, "物资值 0"},       {1, 4, 0, "行动点数 0"},     {1, 4, -2, "行动点数 -2"},
      {1, 4, 5, "行动点数 +5"},    {2, 1, 2, "获得健康卡 +2"},  {2, 2, 1, "获得体力卡 +1"},
      {2, 3, 4, "获得物资卡 +4"},  {2, 4, 1, "获得治疗卡 +1"},  {2, 5, 2, "获得休整卡 +2"},
      {2, 6, 3, "获得补给卡 +3"},  {3, 1, 0, "获得疾病事件"},   {3, 2, 9, "获得风暴事件"},
      {3, 3, 0, "获得饥荒事件"},   {2, 7, 1, ""},               {1, 5, 1, ""},
      {4, 1, 1, ""},               {0, 0, 0, ""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(事件效果文字(Event(k.type, k.x, k.y), true), k.text) << k.type << "/" << k.x;
  }
}

TEST_F(EventsTest, EffectsChangeTheirFieldWithoutClamping) {
  struct Case {
    int type, x, y;
    int VoyageState::*field;
    int expected;
  };
  // Health goes from 100 to 130 and physique from 100 to −50: neither a full bar nor zero holds
  // the value back.
  const Case cases[] = {
      {1, 1, 30, &VoyageState::健康, 130},        {1, 2, -150, &VoyageState::体力, -50},
      {1, 3, 5, &VoyageState::物资, 105},         {1, 4, 5, &VoyageState::行动点数, 5},
      {2, 1, 2, &VoyageState::拥有健康卡, 2},     {2, 2, 2, &VoyageState::拥有体力卡, 2},
      {2, 3, 2, &VoyageState::拥有物资卡, 2},     {2, 4, 2, &VoyageState::拥有健康措施卡, 2},
      {2, 5, 2, &VoyageState::拥有体力措施卡, 2}, {2, 6, 2, &VoyageState::拥有物资措施卡, 2},
  };
  for (const Case& k : cases) {
    NewVoyage();
    // A new voyage starts with 24 action points; from 0 the expected value is the amount alone.
    s.行动点数 = 0;
    const int before = s.*k.field;
    Events_Data e = Event(k.type, k.x, k.y);
    e.event_id = s.当前事件;
    DataPool data = FixtureData();
    *data.EDPool.find(s.当前事件) = e;
    VoyageContext ctx{data, clock, progression, store, cipher, log};
    选项使用(s, ctx, true);
    EXPECT_EQ(s.*k.field, k.expected) << k.type << "/" << k.x << " from " << before;
  }
}

// Data amounts may be anything: a sum past the int's ends stops there.
TEST_F(EventsTest, EffectsStopAtTheEndsOfTheIntRange) {
  struct Case {
    int start, y, expected;
  };
  // INT_MAX + INT_MIN fits the range and gives −1, so two extreme operands alone must not trigger
  // the stop; INT_MAX − 5 + 5 lands exactly on the end.
  const Case cases[] = {
      {100, INT_MAX, INT_MAX},      {INT_MAX, 1, INT_MAX},        {-1, INT_MIN, INT_MIN},
      {INT_MIN, -1, INT_MIN},       {100, INT_MIN, INT_MIN + 100}, {-100, INT_MAX, INT_MAX - 100},
      {INT_MAX, INT_MIN, -1},       {INT_MAX - 5, 5, INT_MAX},
  };
  for (const Case& k : cases) {
    NewVoyage();
    s.健康 = k.start;
    Events_Data e = Event(1, 1, k.y);
    e.event_id = s.当前事件;
    DataPool data = FixtureData();
    *data.EDPool.find(s.当前事件) = e;
    VoyageContext ctx{data, clock, progression, store, cipher, log};
    选项使用(s, ctx, true);
    EXPECT_EQ(s.健康, k.expected) << k.start << " + " << k.y;
  }
}

TEST_F(EventsTest, AnswerThatEmptiesHealthEndsAfterSaving) {
  // Fixture event 1001, option one: health −200.
  s.健康 = 150;
  显示事件(s, 1001);
  Outcome out = 选项使用(s, c, true);
  EXPECT_EQ(s.健康, -50);
  EXPECT_TRUE(s.事件解决);
  // The order matters: the answer, the change with its amount and resulting value (150 − 200 =
  // −50), the debuff check, the end. ASSERT leaves the test on a different count, before an index
  // could run past the list.
  ASSERT_EQ(out.events.size(), 4u);
  EXPECT_EQ(out.events[0], events::WithId(VoyageEvent::Kind::EventAnswered, 1001, 1));
  EXPECT_EQ(out.events[1], events::Changed(Attribute::健康, -200, -50));
  EXPECT_EQ(out.events[2], events::Of(VoyageEvent::Kind::DebuffsChecked));  // none on, none new
  EXPECT_EQ(out.events[3], events::Ended(false, EndCause::健康归零));
  EXPECT_TRUE(有进行中的航行(c));  // saved before the end check; the end screen marks it over
  ASSERT_EQ(Shown(out).tips.size(), 1u);
  EXPECT_EQ(Shown(out).tips[0].Text(), "健康值 -200");
  EXPECT_EQ(Shown(out).sounds, std::vector<音效>{音效::使用按钮});
  EXPECT_EQ(事件结果文字(*c.data.EDPool.find(1001), true), "结果一0");
}

TEST_F(EventsTest, EffectThatDoesNothingStillAnswersAndShowsNoTip) {
  显示事件(s, 1003);  // option two: type 2, x 7
  const int health = s.健康;
  Outcome out = 选项使用(s, c, false);
  EXPECT_TRUE(Shown(out).tips.empty());
  EXPECT_TRUE(s.事件解决);
  EXPECT_TRUE(store.HasKey("Playing"));
  EXPECT_EQ(s.健康, health);
}

TEST_F(EventsTest, StormOverADiseaseStartsBothAndThePromptListsBoth) {
  s.健康Debuff = true;
  // Records the disease as already known, so the storm alone is new and gives the one sound.
  初始化提示(s);
  显示事件(s, 1004);  // option one: storm
  Outcome out = 选项使用(s, c, true);
  EXPECT_TRUE(s.健康Debuff);
  EXPECT_TRUE(s.体力Debuff);
  const std::optional<DebuffPrompt> prompt = Shown(out).prompt;
  ASSERT_TRUE(prompt);
  EXPECT_TRUE(prompt->opens);
  EXPECT_EQ(prompt->文字提示(), "疾病提示\n\n风暴提示\n\n");
  ASSERT_EQ(prompt->sounds.size(), 1u);
  EXPECT_EQ(prompt->sounds[0], 音效::风暴debuff);
}

TEST_F(EventsTest, PromptOpensOnlyForNewDebuffs) {
  // A disease starting while a storm is known: opens with the disease sound, disease listed first.
  s.体力Debuff = true;
  初始化提示(s);
  s.健康Debuff = true;
  // 显示提示 compares the flags with those of the last check and then records them, so a call uses up
  // its news.
  DebuffPrompt p = game::DebuffPromptOf(显示提示(s), c.data);
  EXPECT_TRUE(p.opens);
  EXPECT_EQ(p.文字提示(), "疾病提示\n\n风暴提示\n\n");
  EXPECT_EQ(p.sounds[0], 音效::疾病debuff);
  // Nothing new: lists them, does not open.
  p = game::DebuffPromptOf(显示提示(s), c.data);
  EXPECT_FALSE(p.opens);
  EXPECT_EQ(p.文字提示(), "疾病提示\n\n风暴提示\n\n");
  // A storm cured and caught again between two checks was never seen to end.
  s.体力Debuff = false;
  s.体力Debuff = true;
  EXPECT_FALSE(game::DebuffPromptOf(显示提示(s), c.data).opens);
  // All three, famine between disease and storm.
  s.物资Debuff = true;
  p = game::DebuffPromptOf(显示提示(s), c.data);
  EXPECT_EQ(p.文字提示(), "疾病提示\n\n饥荒提示\n\n风暴提示\n\n");
  // The list begins with the disease, but the sound belongs to the debuff that has just started.
  EXPECT_EQ(p.sounds[0], 音效::饥荒debuff);
}

}  // namespace
}  // namespace rules::testing
