// The record types of the game data tables: one plain struct per table row, fields named after the
// table's columns. Fields the rules never read are still loaded so a row survives a round trip.
#pragma once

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
