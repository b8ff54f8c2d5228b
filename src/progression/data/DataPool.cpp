/*
 * Turns the JSON text of a data table into typed records and adds them to the pools. Each loader
 * passes its text and a lambda to ForEachRow, which parses the document and gives the lambda one
 * RowReader per row. The lambda builds its value through the column list or by reading keys
 * directly, then files it under its key. Structural faults, missing columns and duplicate keys end
 * the load through Fail, while a value of the wrong kind becomes 0 or empty text and at most
 * leaves a note.
 */
#include "progression/data/DataPool.h"

#include <cfloat>
#include <climits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRowsKey = "JSON数据";

// Row numbers count from 0; -1 marks a problem of the table as a whole, which Describe then prints
// without a row.
[[noreturn]] void Fail(const char* table, int row, std::string key, std::string problem) {
  throw TableLoadError(TableProblem{table, row, std::move(key), std::move(problem)});
}

// Toward zero; values beyond the 32-bit range stop at its ends instead of overflowing.
int TruncateToInt(double v) {
  // NaN fails both range tests below, and casting it to int would be undefined, so it is caught
  // first.
  if (v != v) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

float ToFloat(double v) {
  // Converting a double outside the float range is undefined, so 1e39 becomes FLT_MAX before the
  // cast.
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

// Reads the keys of one row by the table rules: a missing key is an error, a value of the wrong
// kind reads as 0 or empty text and is noted.
class RowReader {
 public:
  // Holds the row by reference, so a reader must not outlive the document parsed in ForEachRow.
  RowReader(const char* table, int row, const Json& object, std::vector<TableProblem>* notes)
      : _table(table), _row(row), _object(object), _notes(notes) {}

  int row() const { return _row; }
  const Json& object() const { return _object; }

  // Goes through double, which holds every 32-bit integer exactly: 2.9 reads as 2, -2.9 as -2 and
  // 3000000000 as INT_MAX.
  int Int(const char* key) const { return TruncateToInt(Number(key)); }
  float Float(const char* key) const { return ToFloat(Number(key)); }
  std::string Text(const char* key) const {
    const Json& v = Value(key);
    if (v.is_string()) return v.get<std::string>();
    Note(key, std::string("expected text, found ") + v.type_name());
    return {};
  }

  [[noreturn]] void Duplicate(const char* key, const std::string& value) const {
    Fail(_table, _row, key, "duplicate key " + value);
  }

 private:
  const Json& Value(const char* key) const {
    auto it = _object.find(key);
    if (it == _object.end()) Fail(_table, _row, key, "missing");
    return *it;
  }
  double Number(const char* key) const {
    const Json& v = Value(key);
    // Accepts integers and fractions alike; a quoted "5", true or null is not a number and takes
    // the noted path to 0.
    if (v.is_number()) return v.get<double>();
    Note(key, std::string("expected a number, found ") + v.type_name());
    return 0;
  }
  void Note(const char* key, std::string problem) const {
    // Without a notes list the default value is still used, just not reported.
    if (_notes) _notes->push_back(TableProblem{_table, _row, key, std::move(problem)});
  }

  const char* _table;
  int _row;
  const Json& _object;
  std::vector<TableProblem>* _notes;
};

// Parses one table and hands each row, in array order, to `addRow`.
template <class AddRow>
void ForEachRow(const char* table, std::string_view text, std::vector<TableProblem>* notes,
                AddRow addRow) {
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {  // a syntax error, or a number too large for any type
    // Parse errors are rethrown as TableLoadError, so callers handle one exception type for bad
    // syntax and bad content.
    Fail(table, -1, "", std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object()) Fail(table, -1, "", "not a JSON object");
  auto rows = document.find(kRowsKey);
  if (rows == document.end()) Fail(table, -1, kRowsKey, "missing");
  if (!rows->is_array()) Fail(table, -1, kRowsKey, "not an array");
  int index = 0;
  for (const Json& row : *rows) {
    if (!row.is_object()) Fail(table, index, "", "row is not an object");
    // The row is handed over before the next one is checked, so a fault in row 5 is found after
    // rows 0 to 4 are already in the pool.
    addRow(RowReader(table, index, row, notes));
    ++index;
  }
}

// One record from its row, column by column in table order.
template <class Record, std::size_t N>
Record ReadRecord(const RowReader& r, const std::array<Column<Record>, N>& columns) {
  Record record;
  for (const Column<Record>& c : columns) {
    // The kind decides which member pointer is set; the other two are null, so each case may use
    // only its own.
    switch (c.kind) {
      case Column<Record>::Kind::Int: record.*c.intMember = r.Int(c.name); break;
      case Column<Record>::Kind::Float: record.*c.floatMember = r.Float(c.name); break;
      case Column<Record>::Kind::WholeFloat:
        // Truncates before widening back to float: a cell of 2.9 is stored as 2.0, where the Float
        // kind would keep 2.9.
        record.*c.floatMember = static_cast<float>(r.Int(c.name));
        break;
      case Column<Record>::Kind::Text: record.*c.textMember = r.Text(c.name); break;
    }
  }
  return record;
}

// The key must not refer into the record: moving the record into its parameter could empty a
// string key before it is inserted. That is why the loaders copy the key first.
template <class K, class V>
void InsertUnique(OrderedMap<K, V>& pool, const K& key, V record, const RowReader& row,
                  const char* keyName) {
  // Id columns of the wrong kind read as 0, so a second such row is rejected here as duplicate key
  // 0.
  if (!pool.insert(key, std::move(record))) {
    if constexpr (std::is_same_v<K, std::string>) {
      row.Duplicate(keyName, "\"" + key + "\"");
    } else {
      row.Duplicate(keyName, std::to_string(key));
    }
  }
}

}  // namespace

// Gives, for example, Event_Data row 3 "event_id": missing.
std::string TableProblem::Describe() const {
  std::string line = table;
  if (row >= 0) line += " row " + std::to_string(row);
  if (!key.empty()) line += " \"" + key + "\"";
  return line + ": " + problem;
}

// The base class is initialised before the member, so the message is built while the problem still
// holds its strings.
TableLoadError::TableLoadError(TableProblem problem)
    : std::runtime_error(problem.Describe()), _problem(std::move(problem)) {}

DataPool& DataPool::Instance() {
  static DataPool instance;
  return instance;
}

// The separator keeps pairs apart: 1 and 11 give "1*11", 11 and 1 give "11*1", where plain joining
// would give "111" for both.
std::string CounterKey(int ach_type, int para_x) {
  return std::to_string(ach_type) + "*" + std::to_string(para_x);
}

void DataPool::Start_Constants_Values(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Constants_Values", text, notes, [&](const RowReader& r) {
    Constants_Values c = ReadRecord(r, kConstantsColumns);
    std::string key = c.initial_property;
    InsertUnique(CVPool, key, std::move(c), r, "initial_property");
  });
}

void DataPool::Start_Event_Scene(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Event_Scene", text, notes, [&](const RowReader& r) {
    Event_Scene s = ReadRecord(r, kEventSceneColumns);
    // Must precede the move into the pool, since the record is not touched afterwards.
    s.event_type = s.event_id;
    std::string key = s.event_name;
    InsertUnique(ESPool, key, std::move(s), r, "event_name");
  });
}

void DataPool::Start_Character_Traits(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Character_Trait", text, notes, [&](const RowReader& r) {
    Character_Traits t = ReadRecord(r, kTraitColumns);
    // The ordered JSON type keeps the keys as the table wrote them, so this text has the source's
    // column order.
    t.getStr = r.object().dump();
    int key = t.traits_id;
    InsertUnique(CTPool, key, std::move(t), r, "traits_id");
  });
}

void DataPool::Start_Talent_Data(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Talent_Data", text, notes, [&](const RowReader& r) {
    Talent_Data t = ReadRecord(r, kTalentColumns);
    auto& levels = TDPool[t.val_1][t.val_2];
    // The size before insertion is the next free level: the first row of a skill type and
    // attribute gets 0, the second 1. Row order in the table therefore sets the levels.
    int level = static_cast<int>(levels.size());
    levels.insert(level, std::move(t));
  });
}

void DataPool::Start_Achieve_Data(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Achieve_Data", text, notes, [&](const RowReader& r) {
    Achieve_Data a = ReadRecord(r, kAchieveColumns);
    // Assigns rather than inserts, so loading this table puts existing counters of its keys back
    // to 0.
    GetOverPool[CounterKey(a.ach_type, a.para_x)] = 0;
    auto& rows = ADPool[a.ach_type][a.para_x];
    // Numbering starts at 1 here, unlike talent levels: with two rows already stored, the next
    // gets 3.
    int number = static_cast<int>(rows.size()) + 1;
    rows.insert(number, std::move(a));
  });
}

void DataPool::Start_Events_Data(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Event_Data", text, notes, [&](const RowReader& r) {
    Events_Data e = ReadRecord(r, kEventColumns);
    int key = e.event_id;
    InsertUnique(EDPool, key, std::move(e), r, "event_id");
  });
}

void DataPool::Start_Event_Tips(std::string_view text, std::vector<TableProblem>* notes) {
  ForEachRow("Event_Tips", text, notes, [&](const RowReader& r) {
    // The pool holds bare text, so the two columns are read directly instead of through a column
    // list.
    int key = r.Int("traits_type");
    std::string tip = r.Text("traits_desc");
    InsertUnique(ETPool, key, std::move(tip), r, "traits_type");
  });
}
