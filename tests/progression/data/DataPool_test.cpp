/*
 * Feeds the Start_ loaders of DataPool with JSON text built in memory and checks what lands in the
 * pools and which errors come out. The row builders give one complete row per table, a test alters
 * what it is about, and Table wraps the rows in the object the loaders expect. Two kinds of
 * trouble are told apart: a value of the wrong kind reads as zero or empty and goes to an optional
 * note list, while a missing key, a duplicate key or a malformed table throws TableLoadError. Rows
 * before a failing one stay in the pool.
 */
#include "progression/data/DataPool.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>


namespace {

using Json = nlohmann::ordered_json;
using Loader = void (DataPool::*)(std::string_view, std::vector<TableProblem>*);

// One complete row of each table; a test copies it and changes what it is about.
Json ConstantRow(const std::string& name, double value) {
  // The value is a double so that tests can pass fractions and numbers beyond int to a column that
  // ends up as an int.
  return {{"initial_property", name}, {"val_1", value}, {"val_2", 0}, {"val_3", ""},
          {"loc_desc", "desc"}, {"property_name_CN", "常量"}};
}
Json SceneRow(int id, const std::string& name) {
  return {{"event_id", id}, {"event_name", name}, {"para_1", 4}, {"para_2", "p"},
          {"event_desc", "d"}, {"event_name_CN", "平静"}, {"event_desc_CN", "风平浪静"}};
}
Json TraitRow(int id, double val2) {
  return {{"traits_id", id}, {"traits_switch", 1}, {"traits_name", "Tough"}, {"traits_type", 1},
          {"val_1", 2}, {"val_2", val2}, {"val_3", 7}, {"traits_desc", "d"},
          {"name_CN", "硬朗"}, {"desc1_CN", "体力上限+20"}};
}
Json TalentRow(int type, int attribute, double val3, int cost) {
  // Rows of the same type and attribute get the same skill_id, for example 201 for type 2 and
  // attribute 1; the loader takes them as further levels, not as duplicates.
  return {{"skill_id", 100 * type + attribute}, {"skill_switch", 1}, {"skill_name", "s"},
          {"val_1", type}, {"val_2", attribute}, {"val_3", val3}, {"val_4", cost},
          {"skill_desc", "d"}, {"name_desc", "节约口粮"}, {"CN_desc_1", "每日物资消耗-1"},
          {"CN_desc_2", ""}};
}
Json AchieveRow(int id, int type, int x, int target) {
  // type and x together form the counter key, so type 7 with x 0 counts under "7*0"; para_y holds
  // the target.
  return {{"ach_id", id}, {"ach_switch", 1}, {"ach_name", "a"}, {"ach_icon", "icon"},
          {"ach_type", type}, {"para_x", x}, {"para_y", target}, {"is_start", 1},
          {"jump_to", 0}, {"skill_pt", 3}, {"loc_desc", "l"}, {"CN_desc", "抽卡100次"},
          {"CN_name", "手气不错"}};
}
Json EventRow(int id) {
  return {{"event_id", id}, {"event_desc", "木桶"}, {"select_1", "打捞"}, {"select1_jump", 0},
          {"select_1_desc", "腌肉"}, {"select_1_type", 1}, {"val1_x", 3}, {"val1_y", 15},
          {"select_2", "离开"}, {"select2_jump", 0}, {"select_2_desc", "顺风"},
          {"select_2_type", 3}, {"val2_x", 2}, {"val2_y", 0}};
}
Json TipRow(int key, const std::string& text) {
  return {{"traits_type", key}, {"traits_desc", text}};
}

// Wraps the rows as {"JSON数据": [...]} and returns the text. An empty list gives an empty array,
// which the loaders accept, unlike a missing "JSON数据" key.
std::string Table(std::vector<Json> rows) {
  Json table;
  table["JSON数据"] = Json(std::move(rows));
  return table.dump();
}

TEST(DataPoolTest, SkillLevelsAreNumberedFromZeroPerTypeAndAttribute) {
  DataPool pool;
  // Type 2, attribute 1 has the rows 0, 1 and 3 of the table, which become the levels 0, 1 and 2;
  // attribute 3 starts its own count at 0.
  pool.Start_Talent_Data(Table({TalentRow(2, 1, 0, 0), TalentRow(2, 1, -1, 3),
                                TalentRow(2, 3, 0, 0), TalentRow(2, 1, -2, 6),
                                TalentRow(5, 1, 7.5, 2)}));
  const auto& type2 = pool.TDPool.at(2);
  ASSERT_EQ(type2.at(1).size(), 3u);
  EXPECT_EQ(type2.at(1).at(0).val_4, 0);
  EXPECT_EQ(type2.at(1).at(1).val_3, -1.0f);
  EXPECT_EQ(type2.at(1).at(2).val_3, -2.0f);  // a row of another attribute in between
  ASSERT_EQ(type2.at(3).size(), 1u);
  EXPECT_TRUE(type2.at(3).contains(0));
  EXPECT_EQ(pool.TDPool.at(5).at(1).at(0).val_3, 7.5f);
}

TEST(DataPoolTest, AchievementsOfOneKindShareACounterAndRunFromOne) {
  DataPool pool;
  pool.GetOverPool["7*0"] = 9;  // loading sets the counter, it does not add
  pool.Start_Achieve_Data(Table({AchieveRow(7001, 7, 0, 10), AchieveRow(4101, 4, 1, 1),
                                 AchieveRow(7002, 7, 0, 100), AchieveRow(10001, 10, 0, 5)}));
  const auto& drawn = pool.ADPool.at(7).at(0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn.at(1).ach_id, 7001);
  EXPECT_EQ(drawn.at(2).ach_id, 7002);
  EXPECT_FALSE(drawn.contains(0));
  std::vector<std::pair<std::string, int>> counters(pool.GetOverPool.begin(),
                                                    pool.GetOverPool.end());
  // The counters keep the order in which their kinds first appear; sorted by text, "10*0" would
  // come first.
  EXPECT_EQ(counters, (std::vector<std::pair<std::string, int>>{
                          {"7*0", 0}, {"4*1", 0}, {"10*0", 0}}));
}

TEST(DataPoolTest, NumbersAreTruncatedTowardZero) {
  struct Case {
    double json;
    int asInt;
  };
  // The cut is toward zero, so -2.5 gives -2 and not -3, and values outside the int range stop at
  // its ends instead of overflowing.
  for (Case c : {Case{3.9, 3}, Case{-2.5, -2}, Case{-0.7, 0}, Case{7, 7}, Case{1e20, INT_MAX},
                 Case{-1e20, INT_MIN}}) {
    SCOPED_TRACE(c.json);
    // A fresh pool per case is needed because the key "k" would otherwise be a duplicate and
    // throw.
    DataPool pool;
    pool.Start_Constants_Values(Table({ConstantRow("k", c.json)}));
    EXPECT_EQ(pool.CVPool.at("k").val_1, c.asInt);
    Json trait = TraitRow(10000, c.json);
    pool.Start_Character_Traits(Table({trait}));
    // val_2 is a float field, yet its column goes through the same cut: 3.9 arrives as 3.0.
    EXPECT_EQ(pool.CTPool.at(10000).val_2, static_cast<float>(c.asInt));
  }
}

TEST(DataPoolTest, FloatColumnsKeepFractions) {
  DataPool pool;
  // Unlike the trait column val_2, the talent column val_3 is not cut to an int, so 2.7 survives.
  pool.Start_Talent_Data(Table({TalentRow(1, 1, 2.7, 0)}));
  EXPECT_FLOAT_EQ(pool.TDPool.at(1).at(1).at(0).val_3, 2.7f);
}

TEST(DataPoolTest, EveryColumnReachesItsField) {
  DataPool pool;
  pool.Start_Constants_Values(Table({ConstantRow("Gamble_Cost", 2)}));
  pool.Start_Event_Scene(Table({SceneRow(3, "Calm")}));
  pool.Start_Character_Traits(Table({TraitRow(10006, 20)}));
  pool.Start_Talent_Data(Table({TalentRow(4, 2, -50, 4)}));
  pool.Start_Achieve_Data(Table({AchieveRow(7001, 7, 0, 100)}));
  pool.Start_Events_Data(Table({EventRow(12)}));
  pool.Start_Event_Tips(Table({TipRow(2, "饥荒")}));

  const Constants_Values& c = pool.CVPool.at("Gamble_Cost");
  EXPECT_EQ(c.val_1, 2);
  EXPECT_EQ(c.property_name_CN, "常量");
  const Event_Scene& s = pool.ESPool.at("Calm");
  EXPECT_EQ(s.event_id, 3);
  EXPECT_EQ(s.event_type, 3);  // no column of its own
  EXPECT_EQ(s.para_1, 4);
  EXPECT_EQ(s.event_desc_CN, "风平浪静");
  const Character_Traits& t = pool.CTPool.at(10006);
  EXPECT_EQ(t.traits_type, 1);
  EXPECT_EQ(t.val_1, 2);
  EXPECT_EQ(t.val_2, 20.0f);
  EXPECT_EQ(t.name_CN, "硬朗");
  EXPECT_EQ(t.desc_CN, "体力上限+20");
  // getStr keeps the whole row as JSON; parsing it again makes the comparison one of values, free
  // of how the text is laid out.
  EXPECT_EQ(Json::parse(t.getStr), TraitRow(10006, 20));
  const Talent_Data& d = pool.TDPool.at(4).at(2).at(0);
  EXPECT_EQ(d.val_4, 4);
  EXPECT_EQ(d.name_desc, "节约口粮");
  EXPECT_EQ(d.CN_desc_1, "每日物资消耗-1");
  // Achievements of a kind are numbered from 1, so the first is at(1), while the first talent
  // level above is at(0).
  const Achieve_Data& a = pool.ADPool.at(7).at(0).at(1);
  EXPECT_EQ(a.para_y, 100);
  EXPECT_EQ(a.skill_pt, 3);
  EXPECT_EQ(a.CN_name, "手气不错");
  EXPECT_EQ(a.CN_desc, "抽卡100次");
  const Events_Data& e = pool.EDPool.at(12);
  EXPECT_EQ(e.select_1_desc, "腌肉");
  EXPECT_EQ(e.val1_x, 3);
  EXPECT_EQ(e.val1_y, 15);
  EXPECT_EQ(e.select_2_type, 3);
  EXPECT_EQ(e.val2_x, 2);
  EXPECT_EQ(pool.ETPool.at(2), "饥荒");
}

TEST(DataPoolTest, WrongKindsReadAsZeroOrEmptyAndAreNoted) {
  DataPool pool;
  Json row = ConstantRow("k", 0);
  // A number written as a string is not converted: "12" reads as 0, and the number 5 in a text
  // column reads as "".
  row["val_1"] = "12";
  row["property_name_CN"] = 5;
  std::vector<TableProblem> notes;
  // The good row in front shows that the row number in a note counts from 0: the bad second row is
  // row 1.
  pool.Start_Constants_Values(Table({ConstantRow("first", 1), row}), &notes);
  EXPECT_EQ(pool.CVPool.at("k").val_1, 0);
  EXPECT_EQ(pool.CVPool.at("k").property_name_CN, "");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].Describe(), "Constants_Values row 1 \"val_1\": expected a number, found string");
  EXPECT_EQ(notes[1].key, "property_name_CN");
  pool.Start_Event_Tips(Table({TipRow(1, "疾病")}));  // no sink: the same rules, silently
}

struct DuplicateCase {
  const char* table;
  Loader load;
  Json first, second;
  const char* key;
};

TEST(DataPoolTest, ADuplicateKeyFailsAndKeepsTheRowsBefore) {
  // Talent and achievement tables are absent because repeated type and attribute values there add
  // levels or targets under the next number. The table names are those the errors carry, which
  // differ in places from the loader names: Start_Events_Data reports "Event_Data".
  const DuplicateCase cases[] = {
      {"Constants_Values", &DataPool::Start_Constants_Values, ConstantRow("Gamble_Cost", 2),
       ConstantRow("Gamble_Cost", 3), "initial_property"},
      {"Event_Scene", &DataPool::Start_Event_Scene, SceneRow(1, "Calm"), SceneRow(2, "Calm"),
       "event_name"},
      {"Character_Trait", &DataPool::Start_Character_Traits, TraitRow(10000, 1),
       TraitRow(10000, 2), "traits_id"},
      {"Event_Data", &DataPool::Start_Events_Data, EventRow(5), EventRow(5), "event_id"},
      {"Event_Tips", &DataPool::Start_Event_Tips, TipRow(1, "a"), TipRow(1, "b"), "traits_type"},
  };
  for (const DuplicateCase& c : cases) {
    SCOPED_TRACE(c.table);
    DataPool pool;
    // A pointer to member has no default arguments, so the note list is passed explicitly as null.
    try {
      (pool.*c.load)(Table({c.first, c.second}), nullptr);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      EXPECT_EQ(e.problem().table, c.table);
      EXPECT_EQ(e.problem().row, 1);
      EXPECT_EQ(e.problem().key, c.key);
      EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos);
    }
  }
  DataPool pool;
  EXPECT_THROW(pool.Start_Constants_Values(Table({ConstantRow("Gamble_Cost", 2),
                                                  ConstantRow("Gamble_Cost", 3)})),
               TableLoadError);
  EXPECT_EQ(pool.CVPool.size(), 1u);
  EXPECT_EQ(pool.CVPool.at("Gamble_Cost").val_1, 2);
}

struct MissingCase {
  const char* table;
  Loader load;
  Json good, bad;
  const char* key;
};

TEST(DataPoolTest, AMissingKeyNamesTableRowAndKey) {
  const MissingCase cases[] = {
      {"Constants_Values", &DataPool::Start_Constants_Values, ConstantRow("a", 1),
       ConstantRow("b", 1), "val_1"},
      {"Event_Scene", &DataPool::Start_Event_Scene, SceneRow(1, "a"), SceneRow(2, "b"),
       "event_desc_CN"},
      {"Character_Trait", &DataPool::Start_Character_Traits, TraitRow(10000, 1),
       TraitRow(10001, 1), "desc1_CN"},
      {"Talent_Data", &DataPool::Start_Talent_Data, TalentRow(1, 1, 0, 0),
       TalentRow(1, 1, 5, 2), "val_4"},
      {"Achieve_Data", &DataPool::Start_Achieve_Data, AchieveRow(1, 2, 0, 1),
       AchieveRow(2, 3, 0, 1), "CN_name"},
      {"Event_Data", &DataPool::Start_Events_Data, EventRow(1), EventRow(2), "val2_y"},
      {"Event_Tips", &DataPool::Start_Event_Tips, TipRow(1, "a"), TipRow(2, "b"),
       "traits_desc"},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.table);
    Json bad = c.bad;
    bad.erase(c.key);
    DataPool pool;
    try {
      (pool.*c.load)(Table({c.good, bad}), nullptr);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      // The whole message is compared, for example Event_Tips row 1 "traits_desc": missing, with
      // the row counted from 0.
      EXPECT_EQ(e.what(), std::string(c.table) + " row 1 \"" + c.key + "\": missing");
    }
  }
  // Rows before the bad one stay; the bad one and those after it are not added.
  DataPool pool;
  Json bad = AchieveRow(2, 3, 0, 1);
  bad.erase("CN_name");
  EXPECT_THROW(pool.Start_Achieve_Data(Table({AchieveRow(1, 2, 0, 1), bad,
                                              AchieveRow(3, 6, 0, 1)})),
               TableLoadError);
  EXPECT_TRUE(pool.ADPool.contains(2));
  EXPECT_FALSE(pool.ADPool.contains(3));
  // The bad row has a readable type and x, yet its counter "3*0" is not created: a row that fails
  // leaves nothing behind in either pool.
  EXPECT_FALSE(pool.GetOverPool.contains("3*0"));
  EXPECT_FALSE(pool.GetOverPool.contains("6*0"));
}

TEST(DataPoolTest, MalformedTablesAreErrorsOfTheWholeTable) {
  struct Case {
    std::string text;
    const char* problem;
  };
  // The cases go from the outside in: valid JSON, an object, the "JSON数据" key, an array, and then
  // a row being an object.
  const Case cases[] = {
      {"{\"JSON数据\": [", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"rows\": []}", "\"JSON数据\": missing"},
      {"{\"JSON数据\": {}}", "\"JSON数据\": not an array"},
      {"{\"JSON数据\": [3]}", "row 0: row is not an object"},
      {"", "not valid JSON"},
      {"{\"JSON数据\": [{\"event_id\": 1e999}]}", "not valid JSON"},  // beyond any number type
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DataPool pool;
    try {
      pool.Start_Events_Data(c.text);
      ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
      EXPECT_EQ(e.problem().table, "Event_Data");
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(DataPoolTest, AnEmptyTableLeavesThePoolEmpty) {
  DataPool pool;
  pool.Start_Achieve_Data(Table({}));
  pool.Start_Constants_Values(Table({}));
  EXPECT_TRUE(pool.ADPool.empty());
  EXPECT_TRUE(pool.GetOverPool.empty());
  EXPECT_TRUE(pool.CVPool.empty());
}

TEST(DataPoolTest, EventsEnumerateInTableOrder) {
  DataPool pool;
  pool.Start_Events_Data(Table({EventRow(30), EventRow(10), EventRow(20)}));
  std::vector<int> ids;
  for (const auto& [id, event] : pool.EDPool) ids.push_back(id);
  // A container sorted by id would give 10, 20, 30 here.
  EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
}

}  // namespace
