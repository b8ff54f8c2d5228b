/*
 * Writes a voyage to the store as JSON and reads it back, checking the member order, the restored
 * state and how finished, damaged or foreign saves are treated. 储存游戏进度 writes the save, 有进行中的航行
 * tells whether a voyage can go on, and 读取继续游戏 fills a fresh state from it. An unreadable save is
 * copied under a backup key, logged and replaced by a finished record. The store, log and fixed
 * clock are shared within a test, so several loops clear them before each case.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "VoyageTest.h"

namespace rules::testing {
namespace {

class SaveTest : public VoyageTest {
 protected:
  void SetUp() override { NewVoyage({10000, 10002, 10012}); }  // health 120, supplies 130

  // Every saved field set to a value of its own, so a member read into the wrong field shows.
  void Scramble() {
    s.游戏天数 = 12;
    s.健康 = 81;
    s.每日健康减少 = 6;
    s.健康卡恢复点数 = 9;
    s.体力 = 77;
    s.每日体力减少 = 5;
    s.体力卡恢复点数 = 11;
    s.物资 = 64;
    s.每日物资减少 = 4;
    s.物资卡恢复点数 = 13;
    // Has to stay above the mileage below: a voyage that has reached its goal is saved as finished
    // and could not be continued.
    s.最大里程 = 12000;
    // The fractions in this list (.5 and .25) are exact in binary, so a round trip can be compared
    // for equality.
    s.里程 = 4321.5f;
    s.行动点数 = 17;
    s.每日行动恢复 = 14;
    s.里程卡01概率 = 1601.25f;
    s.里程卡02概率 = 602;
    s.里程卡03概率 = 353;
    s.里程卡04概率 = 124;
    s.里程卡05概率 = 35;
    s.物资卡概率 = 2106;
    s.健康卡概率 = 2007;
    // Negative on purpose in the data: a sign lost on the way to the text or back would show.
    s.体力卡概率 = -2008.5f;
    s.物资措施卡概率 = 409;
    s.体力措施卡概率 = 410;
    s.健康措施卡概率 = 411;
    s.体力Debuff概率 = 412;
    s.健康Debuff概率 = 413;
    s.物资Debuff概率 = 414;
    s.抽卡消耗 = 2;
    s.健康Debuff = true;
    s.体力Debuff = false;
    s.物资Debuff = true;
    s.抽卡次数 = 33;
    s.解决事件次数 = 3;
    s.拥有物资卡 = 1;
    s.拥有健康卡 = 2;
    s.拥有体力卡 = 3;
    s.拥有物资措施卡 = 4;
    s.拥有体力措施卡 = 5;
    s.拥有健康措施卡 = 6;
    s.宝箱天数 = 7;
    s.宝箱消失天数 = 1;
    s.事件解决 = true;
  }
};

TEST_F(SaveTest, MembersInTheirOrder) {
  Scramble();
  // ordered_json keeps the members as they stand in the text; the plain json type would sort them
  // by name and hide a wrong order.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(存档文字(s));
  std::vector<std::string> names;
  for (auto& [key, value] : j.items()) names.push_back(key);
  const std::vector<std::string> expected = {
      "Playing", "GameDays", "Health", "Day_Health", "HealthCardRecover", "Physique",
      "Day_Physique", "PhysiqueCardRecover", "Supplies", "Day_Supplies", "SuppliesCardRecover",
      "Purpose_Max_Explore", "Explore", "Action", "Day_Action", "Explore_01", "Explore_02",
      "Explore_03", "Explore_04", "Explore_05", "Card_Probability_Supplies",
      "Card_Probability_Health", "Card_Probability_Physique", "Card_Probability_Supplies_Event",
      "Card_Probability_Physique_Event", "Card_Probability_Health_Event", "Talent1", "Talent2",
      "Talent3", "Eve_Physique_Percent", "Eve_Health_Percent", "Eve_Supplies_Percent",
      "Gamble_Cost", "Health_Debuff_on", "Physique_Debuff_on", "Supplies_Debuff_on",
      "Gamble_Count", "Solve_Problem_Count", "Card_Supplies_Count", "Card_Health_Count",
      "Card_Physique_Count", "Card_Supplies_Event_Count", "Card_Physique_Event_Count",
      "Card_Health_Event_Count", "Awards_box_Refresh_Time", "Awards_box_Cancellation_Time",
      "Events_Data_Order", "Events_Over", "Voyage_Stream", "Voyage_Code", "Voyage_Log"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(j["Playing"], true);
  EXPECT_EQ(j["Health"], 81);
  EXPECT_TRUE(j["Explore"].is_number_float());
  EXPECT_EQ(j["Explore"].get<float>(), 4321.5f);
  EXPECT_EQ(j["Talent2"], 10002);
  EXPECT_EQ(j["Health_Debuff_on"], true);
  EXPECT_EQ(j["Events_Data_Order"], s.事件顺序记录);
}

TEST_F(SaveTest, ContinueRestoresEveryMember) {
  Scramble();
  储存游戏进度(s, c);
  const VoyageState saved = s;
  VoyageState other;  // a fresh controller, as after a restart
  // Set in the new state and absent from the save, so loading has to leave it as it is.
  other.游戏体力 = 3;
  std::optional<Outcome> out = 读取继续游戏(other, c);
  ASSERT_TRUE(out);
  // Comparing the two texts covers every saved member at once, including those not checked singly
  // below.
  EXPECT_EQ(存档文字(other), 存档文字(saved));
  EXPECT_EQ(other.事件触发顺序, saved.事件触发顺序);
  EXPECT_EQ(other.天赋编号, saved.天赋编号);
  EXPECT_EQ(other.游戏体力, 3);  // energy has keys of its own
  // Not in the save: the extra losses come from the constants again.
  EXPECT_EQ(other.健康Debuff额外减少, 4);
  // The bar maxima of the type-1 traits come back, and the bar shows the saved mileage.
  EXPECT_FLOAT_EQ(other.健康上限, 120);
  EXPECT_FLOAT_EQ(other.物资上限, 130);
  EXPECT_FLOAT_EQ(other.体力上限, 100);
  EXPECT_FLOAT_EQ(other.里程数, 4321.5f);
  EXPECT_TRUE(Shown(*out).mileageMoved);
  // The prompt starts from the restored flags; the voyage goes on from its day.
  EXPECT_TRUE(other.健康记录);
  EXPECT_FALSE(other.体力记录);
  ASSERT_EQ(out->events.size(), 1u);
  EXPECT_EQ(out->events[0], events::WithId(VoyageEvent::Kind::VoyageContinued, 12));
  EXPECT_FALSE(Shown(*out).eventToShow);  // day 12: no event day
  // The score counts the whole voyage.
  EXPECT_EQ(VoyageScore(other, 300, false), VoyageScore(saved, 300, false));
}

// A continued voyage keeps its code and goes on with its stream where it stood; a save written
// before codes existed continues with neither.
TEST_F(SaveTest, ContinueKeepsTheVoyagesCodeAndStream) {
  Scramble();
  SeedVoyage(s, 4242);
  s.voyageCode = "ABCDEFGH23";
  s.voyageLog = "s d2 c1 a0:6=94";
  // Moves the stream on from its start. Restoring the seed alone would begin again at the first
  // draw, and the comparison of the next five draws would fail.
  for (int i = 0; i < 7; ++i) s.random.Int(0, 100);
  储存游戏进度(s, c);
  VoyageState other;
  ASSERT_TRUE(读取继续游戏(other, c));
  EXPECT_EQ(other.seed, 4242u);
  EXPECT_EQ(other.voyageCode, "ABCDEFGH23");
  EXPECT_EQ(other.voyageLog, "s d2 c1 a0:6=94");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(other.random.Int(0, 1000), s.random.Int(0, 1000));

  // These three members may be absent, and the voyage then continues with an empty code and log; a
  // member that is present still has to be well formed.
  nlohmann::ordered_json older = nlohmann::ordered_json::parse(存档文字(s));
  older.erase("Voyage_Stream");
  older.erase("Voyage_Code");
  older.erase("Voyage_Log");
  store.SetText(kPlayingKey, older.dump());
  VoyageState fromOlder;
  ASSERT_TRUE(读取继续游戏(fromOlder, c));
  EXPECT_TRUE(fromOlder.voyageCode.empty());
  EXPECT_TRUE(fromOlder.voyageLog.empty());
  EXPECT_EQ(fromOlder.健康, 81);

  older["Voyage_Stream"] = "4242 x";  // damaged like any other member: the save is set aside
  store.SetText(kPlayingKey, older.dump());
  VoyageState damaged;
  EXPECT_FALSE(读取继续游戏(damaged, c));
}

TEST_F(SaveTest, UnansweredEventDayReopensItsEvent) {
  struct Case {
    int day;
    bool answered;
    std::optional<int> entry;
  };
  // Days 1 to 4 hold the opening event (entry 0) of a voyage saved as it started.
  const Case cases[] = {{10, false, 2},          {10, true, std::nullopt}, {11, false, std::nullopt},
                        {40, false, 2},          {1, false, 0},            {4, false, 0},
                        {3, true, std::nullopt}};
  for (const Case& k : cases) {
    s.游戏天数 = k.day;
    s.事件解决 = k.answered;
    储存游戏进度(s, c);
    VoyageState other;
    std::optional<Outcome> out = 读取继续游戏(other, c);
    ASSERT_TRUE(out);
    if (k.entry) {
      EXPECT_EQ(Shown(*out).eventToShow, s.事件触发顺序[*k.entry]) << k.day;
      EXPECT_EQ(other.当前事件, s.事件触发顺序[*k.entry]);
    } else {
      EXPECT_FALSE(Shown(*out).eventToShow) << k.day;
    }
  }
}

TEST_F(SaveTest, CountsOutOfRangeContinueFromTheNearerEndWithAWarning) {
  // Days are held to 1 to 999'999, so 1'000'000 is one too many. The other counts may be 0, and a
  // card count ends at 1'000'000. The last case is within range and stays as it was.
  struct Case {
    int VoyageState::*field;
    int saved, continued;
  } cases[] = {
      {&VoyageState::游戏天数, -1, 1},           {&VoyageState::游戏天数, 1'000'000, 999'999},
      {&VoyageState::行动点数, -40, 0},           {&VoyageState::拥有健康卡, INT_MAX, 1'000'000},
      {&VoyageState::抽卡次数, -5, 0},            {&VoyageState::宝箱天数, -2, 0},
      {&VoyageState::游戏天数, 12, 12},
  };
  for (const Case& k : cases) {
    // A copy takes the bad value, so the next case starts again from the intact voyage.
    VoyageState saved = s;
    saved.*k.field = k.saved;
    储存游戏进度(saved, c);
    // Saving and earlier cases may have logged; after clearing, the count below belongs to this
    // one load.
    log.lines.clear();
    VoyageState other;
    ASSERT_TRUE(读取继续游戏(other, c)) << k.saved;
    EXPECT_EQ(other.*k.field, k.continued) << k.saved;
    EXPECT_EQ(log.lines.size(), k.saved == k.continued ? 0u : 1u) << k.saved;
  }
}

TEST_F(SaveTest, FinishedVoyageIsSavedAsOver) {
  s.里程 = 10000;
  储存游戏进度(s, c);
  // A finished voyage keeps nothing but the flag, so there is no state left to continue from.
  EXPECT_EQ(store.GetText("Playing"), "{\"Playing\":false}");
  EXPECT_FALSE(有进行中的航行(c));
  VoyageState other;
  EXPECT_FALSE(读取继续游戏(other, c));
  EXPECT_TRUE(log.lines.empty());  // over is not unreadable
}

TEST_F(SaveTest, NoSaveMeansNoVoyage) {
  store.texts.clear();  // before the fixture's voyage saved itself
  EXPECT_FALSE(有进行中的航行(c));
  // Asking with no save present is not treated as damage: no backup and no finished record is
  // written.
  EXPECT_TRUE(store.texts.empty());
}

TEST_F(SaveTest, SavesOffWritesNothing) {
  // Starting the voyage in SetUp has already saved it. Without this the store could not be empty
  // at the end, whatever the switch did.
  store.texts.clear();
  c.saveVoyage = false;
  储存游戏进度(s, c);
  游戏清除存档(c);
  EXPECT_TRUE(store.texts.empty());
}

TEST_F(SaveTest, UnreadableSaveIsKeptAsideAndCountsAsNoVoyage) {
  // One text for each way of being unreadable: broken syntax, missing members, a wrong type for
  // the flag, no object at the top, a nested value, a repeated name.
  const std::string damaged[] = {
      "not json",
      "{\"Playing\":true}",                      // members missing
      "{\"Playing\":1}",                         // not a flag
      "[true]",
      "{\"Playing\":true,\"GameDays\":{\"x\":1}}",
      "{\"Playing\":true,\"Playing\":false}",    // a member twice
  };
  for (const std::string& text : damaged) {
    // Also removes the previous case's backup; with the name taken, the next one would be written
    // under a name ending in .2.
    store.texts.clear();
    log.lines.clear();
    store.SetText("Playing", text);
    EXPECT_FALSE(有进行中的航行(c)) << text;
    const std::string backup = "Playing.unreadable.1766620800";
    EXPECT_EQ(store.GetText(backup), text);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(backup), std::string::npos);
    // Set aside once: the next check finds a finished record and copies nothing again.
    EXPECT_FALSE(有进行中的航行(c));
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST_F(SaveTest, ReadsStrictJson) {
  struct Case {
    const char* text;
    bool readable;
  };
  // Numbers follow the JSON grammar, so -1.5e+3 passes while 01 and 1. do not. An escaped
  // surrogate pair is read, a lone half is refused, and a raw tab inside a string is refused too.
  // An unknown member may hold null, a string or a number, but an array makes the save unreadable.
  const Case cases[] = {
      {" {\n \"Playing\" : false } ", true},
      {"{\"Playing\":false,\"Other\":null}", true},  // members of another version are ignored
      {R"({"Playing":false,"Other":"a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"})", true},
      {"{\"Playing\":false,\"Other\":-1.5e+3}", true},
      {"{\"Playing\":false,\"Other\":01}", false},
      {"{\"Playing\":false,\"Other\":1.}", false},
      {R"({"Playing":false,"Other":"\ud800"})", false},
      {R"({"Playing":false,"Other":"\x"})", false},
      {"{\"Playing\":false,\"Other\":\"tab\t\"}", false},
      {"{\"Playing\":false,}", false},
      {"{\"Playing\":false} x", false},
      {"{\"Playing\":null}", false},
      {"{\"Playing\":false,\"Other\":[1]}", false},
      {"{\"Playing\":false", false},
      {"", false},
  };
  for (const Case& k : cases) {
    store.texts.clear();
    store.SetText("Playing", k.text);
    EXPECT_FALSE(有进行中的航行(c));
    // Readable or not, no voyage is in progress in any case, so the backup key is what tells the
    // two apart.
    EXPECT_EQ(store.HasKey("Playing.unreadable.1766620800"), !k.readable) << k.text;
  }
}

TEST_F(SaveTest, IntegersAreTruncatedFromAnyJsonNumber) {
  储存游戏进度(s, c);
  std::string text = store.GetText("Playing");
  const std::string day = "\"GameDays\":" + std::to_string(s.游戏天数);
  // Swaps the day in the saved text for 12.7e0, which must come back as 12: the fraction is cut
  // off, not rounded to 13.
  text.replace(text.find(day), day.size(), "\"GameDays\":12.7e0");
  store.SetText("Playing", text);
  VoyageState other;
  ASSERT_TRUE(读取继续游戏(other, c));
  EXPECT_EQ(other.游戏天数, 12);
}

TEST_F(SaveTest, DamagedMemberLeavesTheStateUntouched) {
  储存游戏进度(s, c);
  std::string text = store.GetText("Playing");
  // 21 is the length of the searched text from its first quote to the one that opens the value.
  // The replacement adds an x before the first id, so the record no longer starts with a number.
  text.replace(text.find("\"Events_Data_Order\":\""), 21, "\"Events_Data_Order\":\"x");
  store.SetText("Playing", text);
  VoyageState other;
  // A marker value. Health stands before the event order in the save, so a reader that filled the
  // state member by member would have overwritten it before meeting the damage.
  other.健康 = 42;
  EXPECT_FALSE(读取继续游戏(other, c));
  EXPECT_EQ(other.健康, 42);
  EXPECT_EQ(store.GetText("Playing.unreadable.1766620800"), text);
}

TEST_F(SaveTest, SaveUnderAnotherKeyIsUnreadableAndNeverOverwritesABackup) {
  储存游戏进度(s, c);
  const std::string written = store.GetText("Playing");
  ForeignKeyCipher foreign;
  // Uses the same store and clock with a different cipher, so it meets the text written through
  // `c` and cannot read it.
  VoyageContext other{FixtureData(), clock, progression, store, foreign, log};
  // Occupies the name the backup would get, which forces the next free one, ending in .2.
  store.SetText("Playing.unreadable.1766620800", "an earlier backup");
  EXPECT_FALSE(有进行中的航行(other));
  EXPECT_EQ(store.GetText("Playing.unreadable.1766620800"), "an earlier backup");
  EXPECT_EQ(store.GetText("Playing.unreadable.1766620800.2"), written);
}

TEST_F(SaveTest, EventOrderComesBackFromItsRecord) {
  s.事件顺序记录 = "1003#1001#1002#";  // shorter than the table: the rest of the order is 0
  储存游戏进度(s, c);
  VoyageState other;
  ASSERT_TRUE(读取继续游戏(other, c));
  EXPECT_EQ(other.事件触发顺序, (std::vector<int>{1003, 1001, 1002, 0, 0, 0}));
  // The zeros fill up the order alone; the record keeps its three ids and is not rewritten from
  // the padded list.
  EXPECT_EQ(other.事件顺序记录, "1003#1001#1002#");
}

}  // namespace
}  // namespace rules::testing
