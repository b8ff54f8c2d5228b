/*
 * Tests the data checker against the game's shipped tables, first as they are and then with one
 * deliberate fault at a time. The tables are parsed into JSON that stays unchanged; a case copies
 * them, edits the rows of one table, turns everything back into text and loads it into a fresh
 * DataCheck. The edit returns the row the checker has to name, and the case passes when a reported
 * problem matches on table, row, column and part of its message. The closing tests cover input
 * that never gets as far as the rules: a row lacking a field, and a folder without files.
 */
#include "DataCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The shipped tables, parsed once; each case changes a copy.
const std::map<std::string, Json>& Shipped() {
  // Filled on the first call and kept for the rest of the process. A file that can't be opened
  // leaves the text empty, and parsing that throws, so the calling test fails instead of running
  // on missing data.
  static const std::map<std::string, Json> tables = [] {
    std::map<std::string, Json> t;
    for (const DataTable& table : kDataTables) {
      std::ifstream in(std::string(VOYAGE_DATA_DIR) + "/" + table.assetName + ".json");
      std::stringstream text;
      text << in.rdbuf();
      t[table.assetName] = Json::parse(text.str());
    }
    return t;
  }();
  return tables;
}

// The reference points into the caller's map, so edits through it change that copy. A misspelled
// table name would insert a new entry instead of failing.
Json& Rows(std::map<std::string, Json>& tables, const std::string& table) {
  return tables[table]["JSON数据"];
}

// The first match wins, and each row up to it must have `key`, as a const lookup doesn't create
// it. A miss only records a failure and execution goes on with -1, so the rows a case names have
// to exist in the shipped data.
int IndexWhere(const Json& rows, const char* key, const Json& value) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i][key] == value) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no row with " << key << " = " << value;
  return -1;
}

// Goes through text, so an edited table takes the same LoadTable path as a file's content. Check
// runs once, after all the tables are in.
std::vector<TableProblem> CheckTables(const std::map<std::string, Json>& tables) {
  DataCheck check;
  for (const DataTable& table : kDataTables) check.LoadTable(table, tables.at(table.assetName).dump());
  check.Check();
  return check.problems();
}

// Covers both ways in: the parsed and re-dumped tables, where each problem is printed as its own
// failure, and the files read straight from the folder.
TEST(DataCheckTest, TheShippedTablesPass) {
  for (const TableProblem& p : CheckTables(Shipped())) ADD_FAILURE() << p.Describe();
  DataCheck check;
  check.LoadFolder(VOYAGE_DATA_DIR);
  check.Check();
  EXPECT_TRUE(check.problems().empty());
}

// Breaks the rows of one table and returns the row the finding must name (-1: the table as a whole).
using Break = std::function<int(Json& rows)>;
enum class Names { Row, Table };

// The usual break: the row whose `key` is `value` gets `field` = `to`.
Break SetWhere(const char* key, Json value, const char* field, Json to, Names names = Names::Row) {
  // Captures by value because the break runs long after SetWhere has returned; `key` and `field`
  // stay bare pointers, so pass string literals. The row is looked up before the write, which
  // matters when both name the same column, as when traits_id 10005 becomes 20005.
  return [=](Json& rows) {
    const int i = IndexWhere(rows, key, value);
    rows[i][field] = to;
    return names == Names::Row ? i : -1;
  };
}

// Drops the row whose `key` is `value`; the finding is about the table.
Break EraseWhere(const char* key, Json value) {
  return [=](Json& rows) {
    rows.erase(IndexWhere(rows, key, value));
    return -1;
  };
}

// `key` is the column the problem must name, and `says` a fragment of its message, not the whole
// text.
struct Case {
  const char* name;
  const char* table;
  Break breakIt;
  const char* key;
  const char* says;
};

TEST(DataCheckTest, EachFaultIsFoundAndLocated) {
  const Case cases[] = {
      {"missing constant", "Constants_Values", EraseWhere("initial_property", "Gamble_Cost"), "initial_property",
       "Gamble_Cost"},
      {"draws that cost nothing", "Constants_Values", SetWhere("initial_property", "Gamble_Cost", "val_1", 0),
       "val_1", "at least 1"},
      {"a constant written as text", "Constants_Values",
       SetWhere("initial_property", "Skill_Point_Obtain", "val_1", "100"), "val_1", "expected a number"},
      {"weights that leave nothing for mileage card 01", "Constants_Values",
       SetWhere("initial_property", "Card_Probability_Supplies", "val_1", 9000, Names::Table), "val_1",
       "never drawn"},
      {"a trait id outside its group", "Character_Trait",
       SetWhere("traits_id", 10005, "traits_id", 20005, Names::Table), "traits_id", "no trait 10005"},
      {"a trait type without effect", "Character_Trait", SetWhere("traits_id", 10002, "traits_type", 0),
       "traits_type", "no effect"},
      {"a trait selector without effect", "Character_Trait", SetWhere("traits_id", 10001, "val_1", 7), "val_1",
       "changes nothing"},
      {"a rare trait weaker than a common one", "Character_Trait",
       [](Json& rows) {
         // Copying the common trait's value makes the two equal, so this pins the tie: equal
         // already counts as not stronger.
         int i = IndexWhere(rows, "traits_id", 10003);
         rows[i]["val_2"] = rows[IndexWhere(rows, "traits_id", 10002)]["val_2"];
         return i;
       },
       "val_2", "not stronger"},
      {"a skill level away from its skill", "Talent_Data",
       [](Json& rows) {
         // The row is copied before the erase and appended at the end. The count is unchanged, so
         // its new index is the last one, and that is where the finding must point.
         int i = IndexWhere(rows, "skill_id", 1102);
         Json moved = rows[i];
         rows.erase(i);
         rows.push_back(moved);
         return static_cast<int>(rows.size()) - 1;
       },
       "val_2", "stands apart"},
      {"a fraction the save loses", "Talent_Data", SetWhere("skill_id", 1101, "val_3", 2.5), "val_3", "fraction"},
      {"a bonus field no skill sets", "Talent_Data",
       [](Json& rows) {
         // Builds a filtered array instead of erasing inside the loop, where indexes would shift.
         // Every row with 5 and 5 has to go, or the field would still be set.
         Json kept = Json::array();
         for (const Json& r : rows) {
           if (!(r["val_1"] == 5 && r["val_2"] == 5)) kept.push_back(r);
         }
         rows = kept;
         return -1;
       },
       "val_1", "里程05增加"},
      {"a starting level with a bonus", "Talent_Data", SetWhere("skill_id", 2100, "val_3", -1), "val_3",
       "starting level"},
      {"an achievement on a counter nobody counts", "Achieve_Data", SetWhere("ach_id", 7004, "ach_type", 9),
       "ach_type", "never counted"},
      {"a defeat counted twice", "Achieve_Data", SetWhere("ach_id", 4101, "para_y", 2), "para_y",
       "only ever holds 1"},
      {"an achievement claimed from the start", "Achieve_Data", SetWhere("ach_id", 2002, "ach_id", 0), "ach_id",
       "claimed list"},
      {"two targets sharing an announcement", "Achieve_Data",
       [](Json& rows) {
         int i = IndexWhere(rows, "ach_id", 7002);
         rows[i]["para_y"] = rows[IndexWhere(rows, "ach_id", 7001)]["para_y"];
         return i;
       },
       "para_y", "share one announcement"},
      {"a counter without achievement", "Achieve_Data", EraseWhere("ach_id", 4301), "ach_type", "\"4*3\""},
      {"too few events for a long voyage", "Event_Data",
       [](Json& rows) {
         while (rows.size() > 60) rows.erase(rows.size() - 1);
         // 60 rows remain, one short of the 61 in the message, so the limit is tested at its edge.
         return -1;
       },
       "event_id", "needs 61"},
      {"a choice without effect", "Event_Data",
       [](Json& rows) {
         rows[3]["select_2_type"] = 4;
         return 3;
       },
       "select_2_type", "no effect"},
      {"cards taken away", "Event_Data",
       [](Json& rows) {
         // Sets the type and both values, so the case doesn't depend on what this row ships with.
         Json& row = rows[5];
         row["select_1_type"] = 2;
         row["val1_x"] = 1;
         row["val1_y"] = -1;
         return 5;
       },
       "val1_y", "only be added"},
      {"two equal choices", "Event_Data",
       [](Json& rows) {
         Json& row = rows[7];
         row["select_2_type"] = row["select_1_type"];
         row["val2_x"] = row["val1_x"];
         row["val2_y"] = row["val1_y"];
         return 7;
       },
       "select_2_type", "same effect"},
      {"a debuff without tip", "Event_Tips", EraseWhere("traits_type", 3), "traits_type", "no tip 3"},
      {"a situation told twice", "Event_Data",
       [](Json& rows) {
         // The later row is the one reported, and the message points back to the earlier; both are
         // counted from zero.
         rows[9]["event_desc"] = rows[2]["event_desc"];
         return 9;
       },
       "event_desc", "also the text of row 2"},
      {"an outcome told twice", "Event_Data",
       [](Json& rows) {
         // The texts sit in different columns, so this also shows that outcomes are compared
         // across both answers.
         rows[11]["select_2_desc"] = rows[4]["select_1_desc"];
         return 11;
       },
       "select_2_desc", "also the text of row 4"},
      {"two answers with one label", "Event_Data",
       [](Json& rows) {
         rows[6]["select_2"] = rows[6]["select_1"];
         return 6;
       },
       "select_2", "both answers read"},
      {"a trait name used twice", "Character_Trait",
       [](Json& rows) {
         int i = IndexWhere(rows, "traits_id", 10030);
         rows[i]["name_CN"] = rows[IndexWhere(rows, "traits_id", 10001)]["name_CN"];
         return i;
       },
       "name_CN", "also the text of row"},
      {"an achievement name used twice", "Achieve_Data",
       [](Json& rows) {
         int i = IndexWhere(rows, "ach_id", 6002);
         rows[i]["CN_name"] = rows[IndexWhere(rows, "ach_id", 2001)]["CN_name"];
         return i;
       },
       "CN_name", "also the text of row"},
      {"a bar rise stated wrong", "Character_Trait",
       SetWhere("traits_id", 10001, "desc1_CN", "健康上限提高12点，出航时健康为110"), "desc1_CN",
       "does not state the trait's numbers (+10, 110)"},
      {"a start value stated wrong", "Character_Trait",
       SetWhere("traits_id", 10013, "desc1_CN", "出航时拥有63点行动点"), "desc1_CN", "(36)"},
      {"a lower loss told as a higher one", "Character_Trait",
       SetWhere("traits_id", 10016, "desc1_CN", "每日健康消耗增加1点"), "desc1_CN", "(-1)"},
      {"a weight with the wrong sign", "Character_Trait",
       SetWhere("traits_id", 10045, "desc1_CN", "健康卡、体力卡、物资卡的抽取概率各+2%，里程卡B的抽取概率+3%"),
       "desc1_CN", "(+2, -3)"},
      {"a description that leaves a number out", "Character_Trait",
       SetWhere("traits_id", 10053, "desc1_CN", "每种里程卡的抽取概率各+1.8%"), "desc1_CN", "(-3, +1.8)"},
      {"an effect no trait has", "Character_Trait",
       [](Json& rows) {
         // Moves every trait of type 3 off selector 2; one left behind would still provide the
         // effect.
         for (Json& r : rows) {
           if (r["traits_type"] == 3 && r["val_1"] == 2) r["val_1"] = 1;
         }
         return -1;
       },
       "traits_type", "no trait of type 3 selector 2"},
      {"a group that copies another", "Character_Trait",
       [](Json& rows) {
         // Copies four rows pairwise, 10016 to 10024 up to 10019 to 10027. The finding is expected
         // once, at the first row of the copying group.
         for (int rarity = 0; rarity < 4; ++rarity) {
           const Json& model = rows[IndexWhere(rows, "traits_id", 10016 + rarity)];
           Json& copy = rows[IndexWhere(rows, "traits_id", 10024 + rarity)];
           copy["val_1"] = model["val_1"];
           copy["val_2"] = model["val_2"];
         }
         return IndexWhere(rows, "traits_id", 10024);
       },
       "val_2", "repeats the effect of group 4"},
      {"a skill level that states another bonus", "Talent_Data",
       SetWhere("skill_id", 4102, "CN_desc_1", "每日染上疾病的概率降低100%"), "CN_desc_1", "(1)"},
      {"an achievement that names another target", "Achieve_Data",
       SetWhere("ach_id", 7002, "CN_desc", "累计抽卡50次"), "CN_desc", "target 500"},
      {"a mileage target told in hundreds", "Achieve_Data",
       SetWhere("ach_id", 11002, "CN_desc", "单次航行的里程达到30"), "CN_desc", "target 3000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy per case keeps one break from leaking into the next.
    std::map<std::string, Json> tables = Shipped();
    const int row = c.breakIt(Rows(tables, c.table));
    bool found = false;
    for (const TableProblem& p : CheckTables(tables)) {
      // Other findings are tolerated, since one edit may break several rules; a single problem has
      // to match on all four points, with row -1 standing for the whole table.
      if (p.table == c.table && p.row == row && p.key == c.key &&
          p.problem.find(c.says) != std::string::npos) {
        found = true;
      }
    }
    EXPECT_TRUE(found) << "expected " << c.table << " row " << row << " \"" << c.key << "\": …"
                       << c.says << "…";
  }
}

TEST(DataCheckTest, ATableThatFailsToLoadIsReportedAndNotCheckedFurther) {
  std::map<std::string, Json> tables = Shipped();
  Json& rows = Rows(tables, "Event_Data");
  // Removes one field, not the row. The trimming below works from the end, so row 2 keeps its
  // index.
  rows[2].erase("select_1");
  while (rows.size() > 10) rows.erase(rows.size() - 1);  // would also be too few events
  std::vector<TableProblem> problems = CheckTables(tables);
  // Exactly one problem shows that the event count went unchecked. The assert also stops the test
  // before problems[0] could be read from an empty list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Describe(), "Event_Data row 2 \"select_1\": missing");
}

TEST(DataCheckTest, AMissingFileIsReported) {
  const auto folder = std::filesystem::temp_directory_path() / "voyage_datacheck_empty";
  std::filesystem::create_directories(folder);
  DataCheck check;
  check.LoadFolder(folder);
  check.Check();
  // One problem per table, so Check adds nothing for tables that never loaded. A mismatch here
  // doesn't end the test, and the folder is still removed.
  EXPECT_EQ(check.problems().size(), kDataTables.size());
  std::filesystem::remove_all(folder);
}

}  // namespace
