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

Json& Rows(std::map<std::string, Json>& tables, const std::string& table) {
  return tables[table]["JSON数据"];
}

int IndexWhere(const Json& rows, const char* key, const Json& value) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i][key] == value) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no row with " << key << " = " << value;
  return -1;
}

std::vector<TableProblem> CheckTables(const std::map<std::string, Json>& tables) {
  DataCheck check;
  for (const DataTable& table : kDataTables) check.LoadTable(table, tables.at(table.assetName).dump());
  check.Check();
  return check.problems();
}

TEST(DataCheckTest, TheShippedTablesPass) {
  for (const TableProblem& p : CheckTables(Shipped())) ADD_FAILURE() << p.Describe();
  DataCheck check;
  check.LoadFolder(VOYAGE_DATA_DIR);
  check.Check();
  EXPECT_TRUE(check.problems().empty());
}

struct Case {
  const char* name;
  const char* table;
  // Breaks the tables and returns the row the finding must name (-1: the table as a whole).
  std::function<int(std::map<std::string, Json>&)> breakIt;
  const char* key;
  const char* says;
};

TEST(DataCheckTest, EachFaultIsFoundAndLocated) {
  const Case cases[] = {
      {"missing constant", "Constants_Values",
       [](auto& t) {
         Json& rows = Rows(t, "Constants_Values");
         rows.erase(IndexWhere(rows, "initial_property", "Gamble_Cost"));
         return -1;
       },
       "initial_property", "Gamble_Cost"},
      {"draws that cost nothing", "Constants_Values",
       [](auto& t) {
         Json& rows = Rows(t, "Constants_Values");
         int i = IndexWhere(rows, "initial_property", "Gamble_Cost");
         rows[i]["val_1"] = 0;
         return i;
       },
       "val_1", "at least 1"},
      {"a constant written as text", "Constants_Values",
       [](auto& t) {
         Json& rows = Rows(t, "Constants_Values");
         int i = IndexWhere(rows, "initial_property", "Skill_Point_Obtain");
         rows[i]["val_1"] = "100";
         return i;
       },
       "val_1", "expected a number"},
      {"weights that leave nothing for mileage card 01", "Constants_Values",
       [](auto& t) {
         Json& rows = Rows(t, "Constants_Values");
         rows[IndexWhere(rows, "initial_property", "Card_Probability_Supplies")]["val_1"] = 9000;
         return -1;
       },
       "val_1", "never drawn"},
      {"a trait id outside its group", "Character_Trait",
       [](auto& t) {
         Json& rows = Rows(t, "Character_Trait");
         rows[IndexWhere(rows, "traits_id", 10005)]["traits_id"] = 20005;
         return -1;
       },
       "traits_id", "no trait 10005"},
      {"a trait type without effect", "Character_Trait",
       [](auto& t) {
         Json& rows = Rows(t, "Character_Trait");
         int i = IndexWhere(rows, "traits_id", 10002);
         rows[i]["traits_type"] = 0;
         return i;
       },
       "traits_type", "no effect"},
      {"a trait selector without effect", "Character_Trait",
       [](auto& t) {
         Json& rows = Rows(t, "Character_Trait");
         int i = IndexWhere(rows, "traits_id", 10001);
         rows[i]["val_1"] = 7;
         return i;
       },
       "val_1", "changes nothing"},
      {"a rare trait weaker than a common one", "Character_Trait",
       [](auto& t) {
         Json& rows = Rows(t, "Character_Trait");
         int i = IndexWhere(rows, "traits_id", 10003);
         rows[i]["val_2"] = rows[IndexWhere(rows, "traits_id", 10002)]["val_2"];
         return i;
       },
       "val_2", "not stronger"},
      {"a skill level away from its skill", "Talent_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Talent_Data");
         int i = IndexWhere(rows, "skill_id", 1102);
         Json moved = rows[i];
         rows.erase(i);
         rows.push_back(moved);
         return static_cast<int>(rows.size()) - 1;
       },
       "val_2", "stands apart"},
      {"a fraction the save loses", "Talent_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Talent_Data");
         int i = IndexWhere(rows, "skill_id", 1101);
         rows[i]["val_3"] = 2.5;
         return i;
       },
       "val_3", "fraction"},
      {"a bonus field no skill sets", "Talent_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Talent_Data");
         Json kept = Json::array();
         for (const Json& r : rows) {
           if (!(r["val_1"] == 5 && r["val_2"] == 5)) kept.push_back(r);
         }
         rows = kept;
         return -1;
       },
       "val_1", "里程05增加"},
      {"a starting level with a bonus", "Talent_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Talent_Data");
         int i = IndexWhere(rows, "skill_id", 2100);
         rows[i]["val_3"] = -1;
         return i;
       },
       "val_3", "starting level"},
      {"an achievement on a counter nobody counts", "Achieve_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Achieve_Data");
         int i = IndexWhere(rows, "ach_id", 7004);
         rows[i]["ach_type"] = 9;
         return i;
       },
       "ach_type", "never counted"},
      {"a defeat counted twice", "Achieve_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Achieve_Data");
         int i = IndexWhere(rows, "ach_id", 4101);
         rows[i]["para_y"] = 2;
         return i;
       },
       "para_y", "only ever holds 1"},
      {"an achievement claimed from the start", "Achieve_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Achieve_Data");
         int i = IndexWhere(rows, "ach_id", 2002);
         rows[i]["ach_id"] = 0;
         return i;
       },
       "ach_id", "claimed list"},
      {"two targets sharing an announcement", "Achieve_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Achieve_Data");
         int i = IndexWhere(rows, "ach_id", 7002);
         rows[i]["para_y"] = rows[IndexWhere(rows, "ach_id", 7001)]["para_y"];
         return i;
       },
       "para_y", "share one announcement"},
      {"a counter without achievement", "Achieve_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Achieve_Data");
         rows.erase(IndexWhere(rows, "ach_id", 4301));
         return -1;
       },
       "ach_type", "\"4*3\""},
      {"too few events for a long voyage", "Event_Data",
       [](auto& t) {
         Json& rows = Rows(t, "Event_Data");
         while (rows.size() > 60) rows.erase(rows.size() - 1);
         return -1;
       },
       "event_id", "needs 61"},
      {"a choice without effect", "Event_Data",
       [](auto& t) {
         Rows(t, "Event_Data")[3]["select_2_type"] = 4;
         return 3;
       },
       "select_2_type", "no effect"},
      {"cards taken away", "Event_Data",
       [](auto& t) {
         Json& row = Rows(t, "Event_Data")[5];
         row["select_1_type"] = 2;
         row["val1_x"] = 1;
         row["val1_y"] = -1;
         return 5;
       },
       "val1_y", "only be added"},
      {"two equal choices", "Event_Data",
       [](auto& t) {
         Json& row = Rows(t, "Event_Data")[7];
         row["select_2_type"] = row["select_1_type"];
         row["val2_x"] = row["val1_x"];
         row["val2_y"] = row["val1_y"];
         return 7;
       },
       "select_2_type", "same effect"},
      {"a debuff without tip", "Event_Tips",
       [](auto& t) {
         Json& rows = Rows(t, "Event_Tips");
         rows.erase(IndexWhere(rows, "traits_type", 3));
         return -1;
       },
       "traits_type", "no tip 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Json> tables = Shipped();
    const int row = c.breakIt(tables);
    bool found = false;
    for (const TableProblem& p : CheckTables(tables)) {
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
  rows[2].erase("select_1");
  while (rows.size() > 10) rows.erase(rows.size() - 1);  // would also be too few events
  std::vector<TableProblem> problems = CheckTables(tables);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Describe(), "Event_Data row 2 \"select_1\": missing");
}

TEST(DataCheckTest, AMissingFileIsReported) {
  const auto folder = std::filesystem::temp_directory_path() / "voyage_datacheck_empty";
  std::filesystem::create_directories(folder);
  DataCheck check;
  check.LoadFolder(folder);
  check.Check();
  EXPECT_EQ(check.problems().size(), kDataTables.size());
  std::filesystem::remove_all(folder);
}

}  // namespace
