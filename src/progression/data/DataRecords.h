// The record types of the game data tables: one plain struct per table row, fields named after the
// table's columns. Fields the rules never read are still loaded so a row survives a round trip.
#pragma once

#include <array>
#include <string>

// One constant of "Constants_Values", looked up by name; rules read val_1 only.
struct Constants_Values {
  std::string initial_property;
  int val_1 = 0;
  int val_2 = 0;
  std::string val_3;
  std::string loc_desc;
  std::string property_name_CN;
};

// One row of "Event_Scene". event_type has no column of its own and repeats event_id.
struct Event_Scene {
  int event_id = 0;
  std::string event_name;
  int event_type = 0;
  int para_1 = 0;
  std::string para_2;
  std::string event_desc;
  std::string event_name_CN;
  std::string event_desc_CN;
};

// One trait of "Character_Trait": traits_type picks the kind of effect, val_1 its target and
// val_2 its amount (a whole number, held as a float).
struct Character_Traits {
  int traits_id = 0;
  int traits_switch = 0;
  std::string traits_name;
  int traits_type = 0;
  int val_1 = 0;
  float val_2 = 0;
  int val_3 = 0;
  std::string traits_desc;
  std::string name_CN;
  std::string desc_CN;  // column "desc1_CN"
  std::string getStr;   // the whole row as JSON text
};

// One level of one skill of "Talent_Data": val_1 skill type, val_2 attribute, val_3 the bonus this
// level sets, val_4 the skill points buying it costs.
struct Talent_Data {
  int skill_id = 0;
  int skill_switch = 0;
  std::string skill_name;
  int val_1 = 0;
  int val_2 = 0;
  float val_3 = 0;
  int val_4 = 0;
  std::string skill_desc;
  std::string name_desc;
  std::string CN_desc_1;
  std::string CN_desc_2;
};

// One achievement of "Achieve_Data": reached when counter "ach_type*para_x" reaches para_y.
struct Achieve_Data {
  int ach_id = 0;
  int ach_switch = 0;
  std::string ach_name;
  std::string ach_icon;
  int ach_type = 0;
  int para_x = 0;
  int para_y = 0;
  int is_start = 0;
  int jump_to = 0;
  int skill_pt = 0;
  std::string loc_desc;
  std::string CN_desc;
  std::string CN_name;
};

// One event of "Event_Data" with its two choices; each choice has an effect type, a selector x
// and a signed amount y.
struct Events_Data {
  int event_id = 0;
  std::string event_desc;
  std::string select_1;
  int select1_jump = 0;
  std::string select_1_desc;
  int select_1_type = 0;
  int val1_x = 0;
  int val1_y = 0;
  std::string select_2;
  int select2_jump = 0;
  std::string select_2_desc;
  int select_2_type = 0;
  int val2_x = 0;
  int val2_y = 0;
};

// ---- columns ---------------------------------------------------------------------------------
// One column of a table and the member its value goes to, so the loaders, the data checker and
// anything that writes a row back share one list per record, in the table's column order.
template <class Record>
struct Column {
  enum class Kind { Int, Float, WholeFloat, Text };  // WholeFloat: a float truncated like an int
  const char* name;
  Kind kind;
  int Record::*intMember = nullptr;
  float Record::*floatMember = nullptr;
  std::string Record::*textMember = nullptr;
};

template <class Record>
constexpr Column<Record> IntColumn(const char* name, int Record::*m) {
  return {name, Column<Record>::Kind::Int, m, nullptr, nullptr};
}
template <class Record>
constexpr Column<Record> FloatColumn(const char* name, float Record::*m) {
  return {name, Column<Record>::Kind::Float, nullptr, m, nullptr};
}
template <class Record>
constexpr Column<Record> WholeFloatColumn(const char* name, float Record::*m) {
  return {name, Column<Record>::Kind::WholeFloat, nullptr, m, nullptr};
}
template <class Record>
constexpr Column<Record> TextColumn(const char* name, std::string Record::*m) {
  return {name, Column<Record>::Kind::Text, nullptr, nullptr, m};
}

inline constexpr std::array<Column<Constants_Values>, 6> kConstantsColumns = {{
    TextColumn("initial_property", &Constants_Values::initial_property),
    IntColumn("val_1", &Constants_Values::val_1),
    IntColumn("val_2", &Constants_Values::val_2),
    TextColumn("val_3", &Constants_Values::val_3),
    TextColumn("loc_desc", &Constants_Values::loc_desc),
    TextColumn("property_name_CN", &Constants_Values::property_name_CN),
}};

// event_type has no column: the loader copies event_id into it.
inline constexpr std::array<Column<Event_Scene>, 7> kEventSceneColumns = {{
    IntColumn("event_id", &Event_Scene::event_id),
    TextColumn("event_name", &Event_Scene::event_name),
    IntColumn("para_1", &Event_Scene::para_1),
    TextColumn("para_2", &Event_Scene::para_2),
    TextColumn("event_desc", &Event_Scene::event_desc),
    TextColumn("event_name_CN", &Event_Scene::event_name_CN),
    TextColumn("event_desc_CN", &Event_Scene::event_desc_CN),
}};

// getStr has no column: it is the whole row.
inline constexpr std::array<Column<Character_Traits>, 10> kTraitColumns = {{
    IntColumn("traits_id", &Character_Traits::traits_id),
    IntColumn("traits_switch", &Character_Traits::traits_switch),
    TextColumn("traits_name", &Character_Traits::traits_name),
    IntColumn("traits_type", &Character_Traits::traits_type),
    IntColumn("val_1", &Character_Traits::val_1),
    WholeFloatColumn("val_2", &Character_Traits::val_2),
    IntColumn("val_3", &Character_Traits::val_3),
    TextColumn("traits_desc", &Character_Traits::traits_desc),
    TextColumn("name_CN", &Character_Traits::name_CN),
    TextColumn("desc1_CN", &Character_Traits::desc_CN),
}};

inline constexpr std::array<Column<Talent_Data>, 11> kTalentColumns = {{
    IntColumn("skill_id", &Talent_Data::skill_id),
    IntColumn("skill_switch", &Talent_Data::skill_switch),
    TextColumn("skill_name", &Talent_Data::skill_name),
    IntColumn("val_1", &Talent_Data::val_1),
    IntColumn("val_2", &Talent_Data::val_2),
    FloatColumn("val_3", &Talent_Data::val_3),
    IntColumn("val_4", &Talent_Data::val_4),
    TextColumn("skill_desc", &Talent_Data::skill_desc),
    TextColumn("name_desc", &Talent_Data::name_desc),
    TextColumn("CN_desc_1", &Talent_Data::CN_desc_1),
    TextColumn("CN_desc_2", &Talent_Data::CN_desc_2),
}};

inline constexpr std::array<Column<Achieve_Data>, 13> kAchieveColumns = {{
    IntColumn("ach_id", &Achieve_Data::ach_id),
    IntColumn("ach_switch", &Achieve_Data::ach_switch),
    TextColumn("ach_name", &Achieve_Data::ach_name),
    TextColumn("ach_icon", &Achieve_Data::ach_icon),
    IntColumn("ach_type", &Achieve_Data::ach_type),
    IntColumn("para_x", &Achieve_Data::para_x),
    IntColumn("para_y", &Achieve_Data::para_y),
    IntColumn("is_start", &Achieve_Data::is_start),
    IntColumn("jump_to", &Achieve_Data::jump_to),
    IntColumn("skill_pt", &Achieve_Data::skill_pt),
    TextColumn("loc_desc", &Achieve_Data::loc_desc),
    TextColumn("CN_desc", &Achieve_Data::CN_desc),
    TextColumn("CN_name", &Achieve_Data::CN_name),
}};

inline constexpr std::array<Column<Events_Data>, 14> kEventColumns = {{
    IntColumn("event_id", &Events_Data::event_id),
    TextColumn("event_desc", &Events_Data::event_desc),
    TextColumn("select_1", &Events_Data::select_1),
    IntColumn("select1_jump", &Events_Data::select1_jump),
    TextColumn("select_1_desc", &Events_Data::select_1_desc),
    IntColumn("select_1_type", &Events_Data::select_1_type),
    IntColumn("val1_x", &Events_Data::val1_x),
    IntColumn("val1_y", &Events_Data::val1_y),
    TextColumn("select_2", &Events_Data::select_2),
    IntColumn("select2_jump", &Events_Data::select2_jump),
    TextColumn("select_2_desc", &Events_Data::select_2_desc),
    IntColumn("select_2_type", &Events_Data::select_2_type),
    IntColumn("val2_x", &Events_Data::val2_x),
    IntColumn("val2_y", &Events_Data::val2_y),
}};
