// DataCheck: loads the game data tables through the game's own loaders and checks what the rules
// need of them beyond what the table format can say (keys present, selectors meaningful, every
// counter reachable, enough events). Every finding names the table, the row and the key.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progression/data/DataPool.h"

class FirstUse;

class DataCheck {
 public:
  // Loads <folder>/<asset name>.json for every table; a missing or unreadable file is a finding.
  void LoadFolder(const std::filesystem::path& folder);
  // Loads one table from its text. A table that fails to load is reported and not checked.
  void LoadTable(const DataTable& table, std::string_view text);
  // Runs the checks on the tables that loaded; call once after loading.
  void Check();

  const std::vector<TableProblem>& problems() const { return _problems; }

 private:
  bool Loaded(const char* table) const { return _loaded.count(table) != 0; }
  void Report(const char* table, int row, std::string key, std::string problem);
  // Reports `text` when an earlier row of the table already shows it.
  void Unique(const char* table, FirstUse& seen, int row, const char* key, const std::string& text);

  void CheckConstants();
  void CheckTraits();
  void CheckTraitGroupsApart(const std::map<int, int>& rowOf);
  void CheckTalents();
  void CheckAchievements();
  void CheckEvents();
  void CheckTips();

  DataPool _pool;
  std::set<std::string> _loaded;
  std::vector<TableProblem> _problems;
  // Every table's records in table order, so findings can name the row.
  std::vector<Constants_Values> _constants;
  std::vector<Character_Traits> _traits;
  std::vector<Talent_Data> _talents;
  std::vector<Achieve_Data> _achievements;
  std::vector<Events_Data> _events;
  std::vector<std::pair<int, std::string>> _tips;
};
