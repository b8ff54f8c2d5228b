// DataPool: the process-wide store of the seven game data tables and of the progression lists
// that go with them (achievement counters, claimed achievements, traits ever chosen).
// The tables are loaded once at start-up; the rules then read the pools in place.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "progression/data/DataRecords.h"
#include "progression/data/OrderedMap.h"
#include "progression/data/TableProblem.h"

class DataPool {
 public:
  // The single instance, created empty on first use; the process-wide reset empties it again.
  static DataPool& Instance();

  OrderedMap<std::string, Event_Scene> ESPool;    // by event_name
  OrderedMap<std::string, Constants_Values> CVPool;  // by initial_property
  OrderedMap<int, Character_Traits> CTPool;       // by traits_id
  // skill type (val_1) → attribute (val_2) → level from 0, in table order
  OrderedMap<int, OrderedMap<int, OrderedMap<int, Talent_Data>>> TDPool;
  // ach_type → para_x → running number from 1, in table order
  OrderedMap<int, OrderedMap<int, OrderedMap<int, Achieve_Data>>> ADPool;
  OrderedMap<std::string, int> GetOverPool;  // counters by key "ach_type*para_x"
  std::vector<int> GetPoint;                 // claimed achievement ids
  std::vector<int> Traits;                   // ids of the traits ever chosen
  OrderedMap<int, Events_Data> EDPool;       // by event_id
  OrderedMap<int, std::string> ETPool;       // debuff tips: 1 disease, 2 famine, 3 storm

  // Each loader takes the whole text of one table and adds its rows to its pool. A bad table throws
  // TableLoadError; the rows before the bad one stay. Values of the wrong JSON kind are read as
  // 0 or empty text, and reported to `notes` when it is given.
  void Start_Constants_Values(std::string_view text, std::vector<TableProblem>* notes = nullptr);
  void Start_Event_Scene(std::string_view text, std::vector<TableProblem>* notes = nullptr);
  void Start_Character_Traits(std::string_view text, std::vector<TableProblem>* notes = nullptr);
  void Start_Talent_Data(std::string_view text, std::vector<TableProblem>* notes = nullptr);
  // Also sets the counter of every row's key to 0 (rows of one type and x share a counter).
  void Start_Achieve_Data(std::string_view text, std::vector<TableProblem>* notes = nullptr);
  void Start_Events_Data(std::string_view text, std::vector<TableProblem>* notes = nullptr);
  void Start_Event_Tips(std::string_view text, std::vector<TableProblem>* notes = nullptr);
};

// Counter key of an achievement type and sub-kind: "7*0", "4*1", "10*0".
std::string CounterKey(int ach_type, int para_x);

// One table of the data bundle: its asset name and its loader.
struct DataTable {
  const char* assetName;
  void (DataPool::*load)(std::string_view, std::vector<TableProblem>*);
};

// The tables in loading order. Achievements come first: their loader resets the counters, which
// the progression save restores afterwards.
inline constexpr std::array<DataTable, 7> kDataTables = {{
    {"Achieve_Data", &DataPool::Start_Achieve_Data},
    {"Character_Trait", &DataPool::Start_Character_Traits},
    {"Constants_Values", &DataPool::Start_Constants_Values},
    {"Event_Scene", &DataPool::Start_Event_Scene},
    {"Event_Data", &DataPool::Start_Events_Data},
    {"Talent_Data", &DataPool::Start_Talent_Data},
    {"Event_Tips", &DataPool::Start_Event_Tips},
}};
