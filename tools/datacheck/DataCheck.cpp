/*
 * Loads the game's data tables from JSON text and gathers what is wrong with them as a list of
 * problems, each with table, row, column and message. LoadFolder reads the table files and hands
 * their text to LoadTable, which fills the shared pool and, for six tables, also keeps the records
 * in row order so that a problem can name its row. Check then runs one check per table, skipping
 * those that did not load. Where it can, a check compares a row with the rules code itself and
 * with the numbers written in its player text. Load all tables before calling Check, since the
 * achievement check also looks at the traits.
 */
#include "DataCheck.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/rules/Vocabulary.h"
#include "game/rules/VoyageRules.h"
#include "progression/data/CounterKeys.h"
#include "progression/data/SkillBonus.h"

namespace {

using Json = nlohmann::ordered_json;

// A voyage this long still finds an event for every fifth day.
constexpr int kLongestVoyageDays = 300;

using rules::ConstantKey;
using rules::kConstantKeys;

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Default stream formatting drops trailing zeros and keeps six significant digits, so 5.0f reads
// "5" and 2.5f reads "2.5" in a message.
std::string Number(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// A number written in a player text, and whether a sign (+ or -) stands before it.
struct WrittenNumber {
  double value;
  bool hasSign;
};

// Scans the bytes for runs of ASCII digits and looks back from each run for a sign. "+12.5%" gives
// {12.5, true}, and "1,000" gives two numbers, 1 and 0, because a comma ends a run.
std::vector<WrittenNumber> NumbersIn(const std::string& text) {
  std::vector<WrittenNumber> numbers;
  // The bounds test lets callers ask about i + 1 at the end of the text.
  const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  for (std::size_t i = 0; i < text.size();) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (digit(i)) ++i;
    // A point belongs to the number only when a digit follows it, so the full stop in "adds 5." is
    // left alone.
    if (i < text.size() && text[i] == '.' && digit(i + 1)) {
      ++i;
      while (digit(i)) ++i;
    }
    // Parses the digits without their sign; the sign is applied below because it may be a
    // character that strtod does not know.
    double value = std::strtod(text.substr(start, i - start).c_str(), nullptr);
    bool sign = false;
    // The sign must touch the first digit. The minus sign U+2212 takes three bytes in UTF-8, hence
    // the second test looks three bytes back, and the start >= 3 guard keeps that inside the text.
    if (start >= 1 && (text[start - 1] == '+' || text[start - 1] == '-')) {
      sign = true;
      if (text[start - 1] == '-') value = -value;
    } else if (start >= 3 && text.compare(start - 3, 3, "\u2212") == 0) {  // the minus sign
      sign = true;
      value = -value;
    }
    numbers.push_back({value, sign});
  }
  return numbers;
}

// What a description must state of a change: the amount (its direction told by a sign or in
// words), or, for a start value, the value itself.
struct StatedChange {
  double value;
  // True for a value to be stated as it is: it is matched by size alone, with no word for a
  // direction needed.
  bool absolute;
};

// The tolerance absorbs the rounding of float table values against parsed decimals, yet still
// tells apart numbers that differ by 0.01.
bool Near(double a, double b) { return std::fabs(a - b) < 0.005; }

bool Contains(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (text.find(w) != std::string::npos) return true;
  }
  return false;
}

// Whether `text` states every change and nothing else: a signed number must match a change with
// its sign, an unsigned one its size, with the direction in words (减少/降低, 增加/提高). A value
// that is not a change (a start value, a target) only has to match in size.
bool StatesExactly(const std::string& text, const std::vector<StatedChange>& changes) {
  // The test runs both ways: a change missing from the text fails, and so does a written number
  // that belongs to no change. With no changes at all, the text may not contain a number.
  const std::vector<WrittenNumber> written = NumbersIn(text);
  // For a change of -5, "-5" matches by sign and "减少5" by word, while "+5" or a bare "5" fails.
  // The direction word is looked for in the whole text, not beside the number.
  const auto matches = [&](const WrittenNumber& n, const StatedChange& c) {
    if (n.hasSign && !c.absolute) return Near(n.value, c.value);
    if (!Near(std::fabs(n.value), std::fabs(c.value))) return false;
    if (c.absolute || n.hasSign) return true;
    return c.value < 0 ? Contains(text, {"减少", "降低"}) : Contains(text, {"增加", "提高"});
  };
  for (const StatedChange& c : changes) {
    if (std::none_of(written.begin(), written.end(), [&](const WrittenNumber& n) { return matches(n, c); })) {
      return false;
    }
  }
  for (const WrittenNumber& n : written) {
    if (std::none_of(changes.begin(), changes.end(), [&](const StatedChange& c) { return matches(n, c); })) {
      return false;
    }
  }
  return true;
}

// Writes the expected numbers for a problem message: a rise of 20 and a start value of 120 become
// "+20, 120".
std::string Listed(const std::vector<StatedChange>& changes) {
  std::string list;
  for (const StatedChange& c : changes) {
    if (!list.empty()) list += ", ";
    list += (!c.absolute && c.value > 0 ? "+" : "") + Number(static_cast<float>(c.value));
  }
  return list.empty() ? "none" : list;
}

// The changes a trait makes, read off the trait rule itself: a weight in percent, a daily amount
// in points, a bar's rise with the value the voyage starts at, the starting action points.
std::vector<StatedChange> TraitChanges(const Character_Traits& trait) {
  // Applies the trait to a default voyage state and compares it with an untouched copy, so the
  // expected numbers follow ApplyTraitEffect when that rule changes. A state member that is not
  // compared below goes unnoticed here.
  rules::VoyageState before;
  rules::VoyageState after = before;
  rules::ApplyTraitEffect(after, trait);
  std::vector<StatedChange> changes;
  // Equal changes are kept once, because a trait that alters several members by the same amount
  // needs to state that amount only once.
  const auto add = [&](double value, bool absolute) {
    for (const StatedChange& c : changes) {
      if (c.absolute == absolute && Near(c.value, value)) return;
    }
    changes.push_back({value, absolute});
  };
  using State = rules::VoyageState;
  std::vector<float State::*> weights;
  // The weights in kDrawOrder are compared together with the three debuff chances, which use the
  // same scale.
  for (const rules::DrawWeight& w : rules::kDrawOrder) weights.push_back(w.weight);
  for (float State::*w : {&State::健康Debuff概率, &State::体力Debuff概率, &State::物资Debuff概率}) weights.push_back(w);
  for (float State::*w : weights) {
    // A weight of 100 is one percent, so a rise of 250 must be written as 2.5.
    if (after.*w != before.*w) add((after.*w - before.*w) / 100.0, false);
  }
  for (int State::*daily : {&State::每日健康减少, &State::每日体力减少, &State::每日物资减少, &State::每日行动恢复}) {
    if (after.*daily != before.*daily) add(after.*daily - before.*daily, false);
  }
  // Pairs each bar's maximum with its current value, since a raised maximum also changes what the
  // voyage starts with. A bar going from 100 to 120 must be described with both +20 and 120.
  const std::pair<float State::*, int State::*> bars[] = {
      {&State::健康上限, &State::健康}, {&State::体力上限, &State::体力}, {&State::物资上限, &State::物资}};
  for (const auto& [maximum, value] : bars) {
    if (after.*maximum != before.*maximum) {
      add(after.*maximum - before.*maximum, false);
      add(after.*value, true);
    }
  }
  // Action points are expected as the resulting start value, not as a difference.
  if (after.行动点数 != before.行动点数) add(after.行动点数, true);
  return changes;
}

// Loads every row alone through the table's loader, so the records come back in table order.
template <class Record, class Pick>
std::vector<Record> RowsInOrder(const DataTable& table, std::string_view text, Pick pick) {
  std::vector<Record> records;
  Json document = Json::parse(text.begin(), text.end());
  for (const Json& row : document["JSON数据"]) {
    Json single;
    single["JSON数据"] = Json::array({row});
    // A fresh pool per row holds that row alone, which is why the pick functions may simply take
    // the first entry, and why rows with the same key cannot displace one another. The loader gets
    // no problem list here, as LoadTable has already collected the problems from loading the whole
    // text.
    DataPool scratch;
    (scratch.*table.load)(single.dump(), nullptr);
    records.push_back(pick(scratch));
  }
  return records;
}

}  // namespace

// Texts that must not repeat within a table: where each was first seen.
class FirstUse {
 public:
  // The row that used `text` before `row`, or -1 when it is new (empty texts are never counted).
  int Earlier(const std::string& text, int row) {
    if (text.empty()) return -1;
    // emplace leaves an existing entry untouched, so a third use of a text still points to the row
    // of the first.
    auto [it, fresh] = _rows.emplace(text, row);
    return fresh ? -1 : it->second;
  }

 private:
  std::map<std::string, int> _rows;
};

// Row numbers count from 0 in table order; -1 marks a problem that belongs to the table as a
// whole, such as a missing row or an unreadable file.
void DataCheck::Report(const char* table, int row, std::string key, std::string problem) {
  _problems.push_back(TableProblem{table, row, std::move(key), std::move(problem)});
}

// Records the text in `seen` as well as testing it, so pass a given cell once; a second call for
// the same cell would report the row as repeating itself.
void DataCheck::Unique(const char* table, FirstUse& seen, int row, const char* key, const std::string& text) {
  const int earlier = seen.Earlier(text, row);
  if (earlier >= 0) Report(table, row, key, Quote(text) + " is also the text of row " + std::to_string(earlier));
}

// A file that cannot be opened becomes a problem and the loop goes on, so one run covers the
// remaining tables too.
void DataCheck::LoadFolder(const std::filesystem::path& folder) {
  for (const DataTable& table : kDataTables) {
    std::filesystem::path file = folder / (std::string(table.assetName) + ".json");
    // Binary mode keeps the platform from translating line ends before the text is parsed.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Report(table.assetName, -1, "", "cannot read " + file.string());
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    LoadTable(table, text.str());
  }
}

void DataCheck::LoadTable(const DataTable& table, std::string_view text) {
  // A load that throws adds its problem and returns before the table is marked as loaded, so Check
  // passes over it. Problems that the loader merely adds to the list do not stop the checks.
  try {
    (_pool.*table.load)(text, &_problems);
  } catch (const TableLoadError& e) {
    _problems.push_back(e.problem());
    return;
  }
  // The pool is reached by key, so it cannot tell which row a record came from. The tables checked
  // below therefore get a second copy in row order, whose index is the row number in the reports.
  const std::string name = table.assetName;
  if (name == "Constants_Values") {
    _constants = RowsInOrder<Constants_Values>(
        table, text, [](DataPool& p) { return p.CVPool.begin()->second; });
  } else if (name == "Character_Trait") {
    _traits = RowsInOrder<Character_Traits>(
        table, text, [](DataPool& p) { return p.CTPool.begin()->second; });
  } else if (name == "Talent_Data") {
    // Talents are nested by type, attribute and level; with a single row in the pool, the first
    // entry at each depth leads to that row.
    _talents = RowsInOrder<Talent_Data>(table, text, [](DataPool& p) {
      return p.TDPool.begin()->second.begin()->second.begin()->second;
    });
  } else if (name == "Achieve_Data") {
    _achievements = RowsInOrder<Achieve_Data>(table, text, [](DataPool& p) {
      return p.ADPool.begin()->second.begin()->second.begin()->second;
    });
  } else if (name == "Event_Data") {
    _events = RowsInOrder<Events_Data>(table, text,
                                      [](DataPool& p) { return p.EDPool.begin()->second; });
  } else if (name == "Event_Tips") {
    _tips = RowsInOrder<std::pair<int, std::string>>(
        table, text, [](DataPool& p) { return *p.ETPool.begin(); });
  }
  // Marked last, so that Loaded(name) also means that the row-order copy, if the table has one, is
  // complete.
  _loaded.insert(name);
}

// Only adds to the problem list and never clears it, so the load problems stay in it and a second
// call would add the same findings again.
void DataCheck::Check() {
  if (Loaded("Constants_Values")) CheckConstants();
  if (Loaded("Character_Trait")) CheckTraits();
  if (Loaded("Talent_Data")) CheckTalents();
  if (Loaded("Achieve_Data")) CheckAchievements();
  if (Loaded("Event_Data")) CheckEvents();
  if (Loaded("Event_Tips")) CheckTips();
}

void DataCheck::CheckConstants() {
  const char* table = "Constants_Values";
  std::map<std::string, int> rowOf;
  for (int i = 0; i < static_cast<int>(_constants.size()); ++i) {
    // If a key occurs twice, the later row replaces the earlier one here, and the range test below
    // looks at that later row.
    rowOf[_constants[i].initial_property] = i;
    if (_constants[i].property_name_CN.empty()) Report(table, i, "property_name_CN", "empty text");
  }
  for (const ConstantKey& rule : kConstantKeys) {
    auto it = rowOf.find(rule.key);
    if (it == rowOf.end()) {
      Report(table, -1, "initial_property", "no constant " + Quote(rule.key));
      continue;
    }
    int value = _constants[it->second].val_1;
    if (value < rule.min || value > rule.max) {
      // A maximum of INT_MAX stands for no upper limit, so the message leaves it out.
      std::string range = rule.max == INT_MAX ? "at least " + std::to_string(rule.min)
                                              : std::to_string(rule.min) + " to " +
                                                    std::to_string(rule.max);
      Report(table, it->second, "val_1",
             Quote(rule.key) + " is " + std::to_string(value) + "; it must be " + range);
    }
  }
  // Summed as long long so that large int values cannot overflow. A constant that is not in the
  // pool counts as 0.
  long long total = 0;
  for (const rules::DrawWeight& w : rules::kDrawOrder) {
    if (const Constants_Values* c = _pool.CVPool.find(w.constantKey)) total += c->val_1;
  }
  // Weights are hundredths of a percent, so 10000 is the full hundred percent; weights adding up
  // to 10200 are reported.
  if (total > 10000) {
    Report(table, -1, "val_1",
           "the draw weights before mileage card 01 add up to " + std::to_string(total) +
               ", more than 10000: mileage card 01 is never drawn");
  }
}

void DataCheck::CheckTraits() {
  const char* table = "Character_Trait";
  const int count = static_cast<int>(_traits.size());
  // Rounds down: 18 traits give 4 groups, and the ids accepted below are then 10000 to 10015.
  const int groups = count / 4;
  if (count < 16) {
    Report(table, -1, "traits_id",
           "a deal needs four groups, that is 16 traits; found " + std::to_string(count));
  }
  if (count % 4 != 0) {
    Report(table, -1, "traits_id",
           std::to_string(count) + " traits do not make whole groups of four rarities");
  }
  std::map<int, int> rowOf;
  std::set<std::pair<int, int>> effectsUsed;  // (type, selector; 0 for a type that takes any)
  FirstUse names, descriptions;
  for (int i = 0; i < count; ++i) {
    const Character_Traits& t = _traits[i];
    // Maps id to row for the group checks after the loop; with a repeated id, the last row stands
    // for it.
    rowOf[t.traits_id] = i;
    if (t.traits_id < 10000 || t.traits_id >= 10000 + 4 * groups) {
      Report(table, i, "traits_id",
             "id " + std::to_string(t.traits_id) + " is outside the ids of groups 0 to " +
                 std::to_string(groups - 1) + " and is never dealt");
    }
    if (t.traits_type < 1 || t.traits_type > 9) {
      Report(table, i, "traits_type",
             "type " + std::to_string(t.traits_type) + " has no effect (types are 1 to 9)");
    } else {
      // A positive count means that val_1 picks one of that many targets; otherwise val_1 is not
      // tested.
      int selectors = rules::TraitSelectors(t.traits_type);
      if (selectors > 0 && (t.val_1 < 1 || t.val_1 > selectors)) {
        Report(table, i, "val_1",
               "selector " + std::to_string(t.val_1) + " of type " +
                   std::to_string(t.traits_type) + " changes nothing (1 to " +
                   std::to_string(selectors) + ")");
      } else {
        // Entered only for a trait with a valid type and selector, so a broken row does not hide
        // that its effect is missing. Types without selectors go under 0, the value the search for
        // missing effects uses.
        effectsUsed.insert({t.traits_type, selectors > 0 ? t.val_1 : 0});
        const std::vector<StatedChange> changes = TraitChanges(t);
        if (!StatesExactly(t.desc_CN, changes)) {
          Report(table, i, "desc1_CN",
                 Quote(t.desc_CN) + " does not state the trait's numbers (" + Listed(changes) + ")");
        }
      }
      // Type 1 starts at 100 plus val_2. With val_2 at -100 the start is 0, which selector 4, the
      // action points, may have, while the other attributes need at least 1.
      if (t.traits_type == 1 && t.val_2 + 100 < (t.val_1 == 4 ? 0 : 1)) {
        Report(table, i, "val_2",
               t.val_1 == 4 ? "the voyage would start with negative action points"
                            : "the attribute would start at 0 or less: the voyage is lost at once");
      }
    }
    if (t.name_CN.empty()) Report(table, i, "name_CN", "empty text");
    if (t.desc_CN.empty()) Report(table, i, "desc1_CN", "empty text");
    Unique(table, names, i, "name_CN", t.name_CN);
    Unique(table, descriptions, i, "desc1_CN", t.desc_CN);
  }
  for (int type = 1; type <= 9; ++type) {
    const int selectors = rules::TraitSelectors(type);
    // Runs over 1 to `selectors`, or once with x = 0 for a type without selectors, matching the
    // way effectsUsed was filled.
    for (int x = selectors > 0 ? 1 : 0; x <= std::max(selectors, 0); ++x) {
      if (!effectsUsed.count({type, x})) {
        Report(table, -1, "traits_type",
               "no trait of type " + std::to_string(type) + (x > 0 ? " selector " + std::to_string(x) : ""));
      }
    }
  }
  CheckTraitGroupsApart(rowOf);
  for (int g = 0; g < groups; ++g) {
    const Character_Traits* previous = nullptr;
    for (int rarity = 0; rarity < 4; ++rarity) {
      // Ids run by group and then rarity: group 2 at rarity 3 is 10000 + 8 + 3 = 10011.
      int id = 10000 + 4 * g + rarity;
      auto it = rowOf.find(id);
      if (it == rowOf.end()) {
        Report(table, -1, "traits_id",
               "no trait " + std::to_string(id) + " (group " + std::to_string(g) + ", rarity " +
                   std::to_string(rarity) + ")");
        // Forgets the rarity below the gap, so the next one present is not compared with a trait
        // two steps down.
        previous = nullptr;
        continue;
      }
      const Character_Traits& t = _traits[it->second];
      if (previous) {
        // One group is one effect at four strengths; type 1 counts from its base of 100.
        auto strength = [](const Character_Traits& x) {
          // For type 1 the sign matters: +10 is stronger than -20, as it gives a start of 110
          // instead of 80. For the other types the size counts, so -10 is stronger than -5.
          return x.traits_type == 1 ? x.val_2 : std::fabs(x.val_2);
        };
        if (t.traits_type != previous->traits_type || t.val_1 != previous->val_1) {
          Report(table, it->second, "traits_type",
                 "group " + std::to_string(g) + " mixes effects: rarity " +
                     std::to_string(rarity) + " differs in type or selector from rarity " +
                     std::to_string(rarity - 1));
        } else if (strength(t) <= strength(*previous)) {
          Report(table, it->second, "val_2",
                 "rarity " + std::to_string(rarity) + " is not stronger than rarity " +
                     std::to_string(rarity - 1));
        }
      }
      previous = &t;
    }
  }
}

// Two groups of one effect are told apart by their strengths: their amounts must not overlap.
void DataCheck::CheckTraitGroupsApart(const std::map<int, int>& rowOf) {
  struct Group {
    int g, row, type, selector;
    float low, high;
  };
  std::vector<Group> groups;
  for (int g = 0; g < static_cast<int>(_traits.size()) / 4; ++g) {
    std::vector<const Character_Traits*> rows;
    for (int rarity = 0; rarity < 4; ++rarity) {
      // Takes the rarities that exist and leaves out missing ones, which CheckTraits reports
      // itself.
      if (auto it = rowOf.find(10000 + 4 * g + rarity); it != rowOf.end()) rows.push_back(&_traits[it->second]);
    }
    if (rows.empty()) continue;
    const Character_Traits& first = *rows.front();
    // The first rarity present sets the group's type and selector. Types without selectors get 0,
    // so a differing val_1 does not make them look like separate effects.
    Group group{g, rowOf.at(first.traits_id), first.traits_type,
                rules::TraitSelectors(first.traits_type) > 0 ? first.val_1 : 0, first.val_2, first.val_2};
    for (const Character_Traits* t : rows) {
      group.low = std::min(group.low, t->val_2);
      group.high = std::max(group.high, t->val_2);
    }
    for (const Group& other : groups) {
      // The ranges include both ends: 5 to 20 and 20 to 40 overlap, 5 to 20 and 21 to 40 do not.
      // Signs are kept, so a group of -20 to -5 may stand beside one of 5 to 20.
      if (other.type == group.type && other.selector == group.selector && group.low <= other.high &&
          other.low <= group.high) {
        Report("Character_Trait", group.row, "val_2",
               "group " + std::to_string(g) + " repeats the effect of group " + std::to_string(other.g) +
                   " at overlapping strengths");
      }
    }
    // Added after the comparison, so a group never meets itself and a clashing pair is reported
    // once, at the later group.
    groups.push_back(group);
  }
}

// The table has its levels implied by row order: the first row of a (type, attribute) pair is
// level 0, the next level 1, and so on. Moving a row therefore changes its level.
void DataCheck::CheckTalents() {
  const char* table = "Talent_Data";
  std::set<int> actionAttributes;
  std::map<std::pair<int, int>, int> lastRow;  // (type, attribute) → last row seen
  std::map<std::pair<int, int>, int> level;
  std::pair<int, int> previousPair{INT_MIN, INT_MIN};
  for (int i = 0; i < static_cast<int>(_talents.size()); ++i) {
    const Talent_Data& t = _talents[i];
    const std::pair<int, int> pair{t.val_1, t.val_2};
    // Gives this row's level and counts the row, so after the loop `level` holds the number of
    // rows per pair.
    const int lv = level[pair]++;
    const std::string skill = "type " + std::to_string(t.val_1) + " attribute " +
                              std::to_string(t.val_2) + " level " + std::to_string(lv);
    if (!FindSkillBonusField(t.val_1, t.val_2)) {
      // Blames the attribute column if the type is one of 1 to 5, and the type column otherwise.
      Report(table, i, t.val_1 >= 1 && t.val_1 <= 5 ? "val_2" : "val_1", skill + " sets no bonus");
    }
    if (t.val_1 == 3) actionAttributes.insert(t.val_2);
    // Finds a pair seen before but not in the row just above: in the order A, B, A the third row
    // is reported.
    if (lastRow.count(pair) && previousPair != pair) {
      Report(table, i, "val_2",
             skill + " stands apart from its lower levels (row " +
                 std::to_string(lastRow[pair]) + "); a skill's levels go in consecutive rows");
    }
    lastRow[pair] = i;
    previousPair = pair;
    if (t.name_desc.empty()) Report(table, i, "name_desc", "empty text");
    if (t.CN_desc_1.empty()) Report(table, i, "CN_desc_1", "empty text");
    if (t.val_1 >= 1 && t.val_1 <= 4 && t.val_3 != std::trunc(t.val_3)) {
      Report(table, i, "val_3",
             skill + ": " + Number(t.val_3) +
                 " has a fraction, which the progression save reads back as a whole number");
    }
    // Types 2 and 4 lower something and hold values of 0 or less, so strengths are compared by
    // size further down.
    const bool lowers = t.val_1 == 2 || t.val_1 == 4;
    if ((lowers && t.val_3 > 0) || (!lowers && t.val_3 < 0)) {
      Report(table, i, "val_3",
             skill + ": a bonus of type " + std::to_string(t.val_1) + " must be " +
                 (lowers ? "0 or less (it lowers a loss or a chance)" : "0 or more"));
    }
    // The starting level has no level below and no bonus to describe, so the rest of the tests are
    // skipped for it.
    if (lv == 0) {
      if (t.val_3 != 0) Report(table, i, "val_3", skill + " is the starting level; its bonus must be 0");
      continue;
    }
    // Debuff chances are weights; the player reads them in percent.
    const double shown = std::fabs(t.val_3) / (t.val_1 == 4 ? 100.0 : 1.0);
    // Matched by size without a sign: a type 4 value of -250 must appear as 2.5, and no other
    // number may stand in the text.
    if (!StatesExactly(t.CN_desc_1, {{shown, true}})) {
      Report(table, i, "CN_desc_1",
             Quote(t.CN_desc_1) + " does not state the bonus of " + skill + " (" + Number(static_cast<float>(shown)) + ")");
    }
    // lv is at least 1 here because level 0 has left the loop step already. The lookup counts on
    // the pool numbering a pair's levels from 0 in row order, just as `level` does.
    const Talent_Data& below = _pool.TDPool.at(t.val_1).at(t.val_2).at(lv - 1);
    if (t.val_4 < 1) Report(table, i, "val_4", skill + " must cost at least 1 point");
    if (t.val_4 < below.val_4) Report(table, i, "val_4", skill + " costs less than the level below");
    if (std::fabs(t.val_3) <= std::fabs(below.val_3)) {
      Report(table, i, "val_3", skill + " is not stronger than the level below");
    }
    if (t.name_desc != below.name_desc) {
      Report(table, i, "name_desc", skill + " is named differently from the level below");
    }
  }
  if (actionAttributes.size() > 1) {
    Report(table, -1, "val_2",
           "skill type 3 has several attributes; all of them set the same 额外行动点");
  }
  for (const SkillBonusField& f : kSkillBonusFields) {
    bool present = false;
    for (const auto& [pair, rows] : level) {
      // Type 3 matches on type alone, since its attributes all set the same field.
      if (pair.first != f.type || (f.type != 3 && pair.second != f.attribute)) continue;
      present = true;
      // A single row is just level 0, whose bonus must be 0, so the skill would have nothing to
      // offer.
      if (rows < 2) {
        Report(table, lastRow[pair], "val_1",
               std::string("the skill for ") + f.name + " has only its starting level");
      }
    }
    if (!present) {
      Report(table, -1, "val_1",
             std::string("no skill sets ") + f.name + " (type " + std::to_string(f.type) +
                 (f.type == 3 ? "" : ", attribute " + std::to_string(f.attribute)) + ")");
    }
  }
}

void DataCheck::CheckAchievements() {
  const char* table = "Achieve_Data";
  const std::set<std::string> counted(kAllCounters.begin(), kAllCounters.end());
  std::map<int, int> rowOfId;
  std::map<std::string, int> lastTarget;
  FirstUse names, descriptions;
  for (int i = 0; i < static_cast<int>(_achievements.size()); ++i) {
    const Achieve_Data& a = _achievements[i];
    const std::string key = CounterKey(a.ach_type, a.para_x);
    if (!counted.count(key)) {
      Report(table, i, "ach_type",
             "counter " + Quote(key) + " is never counted; the achievement cannot be reached");
    }
    if (a.ach_id == 0) {
      Report(table, i, "ach_id", "id 0 is in the claimed list from the start");
    } else if (rowOfId.count(a.ach_id)) {
      Report(table, i, "ach_id",
             "id " + std::to_string(a.ach_id) + " is also the id of row " +
                 std::to_string(rowOfId[a.ach_id]));
    } else {
      rowOfId[a.ach_id] = i;
    }
    if (a.para_y < 1) {
      // Targets of one counter must rise down the table. They are compared with the highest so
      // far: after 5 and 20, both 10 and 15 are reported.
      Report(table, i, "para_y", "the target must be at least 1");
    } else if (lastTarget.count(key) && a.para_y <= lastTarget[key]) {
      Report(table, i, "para_y",
             "target " + std::to_string(a.para_y) + " of " + Quote(key) +
                 " does not rise above the one before (" + std::to_string(lastTarget[key]) +
                 "); equal targets share one announcement");
    }
    // Also enters a counter whose target was rejected, so it is not reported again below as one
    // that no achievement watches.
    lastTarget[key] = std::max(lastTarget[key], a.para_y);
    if (a.ach_type == 4 && a.para_y != 1) {
      Report(table, i, "para_y", "counter " + Quote(key) + " only ever holds 1");
    }
    // Without the Loaded test, a trait table that failed to load would leave _traits empty and
    // make any positive target look too high.
    if (key == "10*0" && Loaded("Character_Trait") &&
        a.para_y > static_cast<int>(_traits.size())) {
      Report(table, i, "para_y",
             "only " + std::to_string(_traits.size()) + " different traits exist");
    }
    if (key == "11*0" && a.para_y > 100) {
      Report(table, i, "para_y", "a won voyage is sure to count 100 only");
    }
    if (a.skill_pt < 1) Report(table, i, "skill_pt", "the reward must be at least 1 point");
    if (a.CN_name.empty()) Report(table, i, "CN_name", "empty text");
    if (a.CN_desc.empty()) Report(table, i, "CN_desc", "empty text");
    Unique(table, names, i, "CN_name", a.CN_name);
    Unique(table, descriptions, i, "CN_desc", a.CN_desc);
    // The description states the target (the mileage counter counts hundreds); a target of 1 may
    // be said in words ("一次").
    const double target = a.para_y * (key == counter::里程 ? 100.0 : 1.0);
    if (!(a.para_y == 1 && NumbersIn(a.CN_desc).empty()) && !StatesExactly(a.CN_desc, {{target, true}})) {
      Report(table, i, "CN_desc",
             Quote(a.CN_desc) + " does not state the target " + Number(static_cast<float>(target)));
    }
  }
  for (const char* key : kAllCounters) {
    if (!lastTarget.count(key)) {
      Report(table, -1, "ach_type", "no achievement watches counter " + Quote(key));
    }
  }
}

void DataCheck::CheckEvents() {
  const char* table = "Event_Data";
  // Rounds up to one event more than the full steps of five days: 300 / 5 + 1 = 61.
  const int needed = kLongestVoyageDays / 5 + 1;
  if (static_cast<int>(_events.size()) < needed) {
    Report(table, -1, "event_id",
           "a voyage of " + std::to_string(kLongestVoyageDays) + " days needs " +
               std::to_string(needed) + " events; found " + std::to_string(_events.size()));
  }
  // Indexed directly by type 1 to 3 and selector 1 to 6. If rules::EventSelectors comes to accept
  // a further type or more selectors, enlarge this array and the loop at the end with it.
  bool used[4][7] = {};
  // Carries the column names next to the values, so one loop can test both answers and still name
  // the right column.
  struct Choice {
    const char* typeKey;
    const char* xKey;
    const char* yKey;
    int type, x, y;
  };
  // Each situation and each outcome is told once; the two answers of an event differ.
  FirstUse situations, outcomes;
  for (int i = 0; i < static_cast<int>(_events.size()); ++i) {
    const Events_Data& e = _events[i];
    Unique(table, situations, i, "event_desc", e.event_desc);
    // Both outcome columns share one record, so a text is also caught when it repeats in the other
    // column or within the same event.
    Unique(table, outcomes, i, "select_1_desc", e.select_1_desc);
    Unique(table, outcomes, i, "select_2_desc", e.select_2_desc);
    // Two empty answers are left to the empty text test below.
    if (!e.select_1.empty() && e.select_1 == e.select_2) {
      Report(table, i, "select_2", "both answers read " + Quote(e.select_1));
    }
    // Every text of an event is shown to the player.
    for (const Column<Events_Data>& column : kEventColumns) {
      // The kind is tested first because textMember is meant for text columns.
      if (column.kind == Column<Events_Data>::Kind::Text && (e.*column.textMember).empty()) {
        Report(table, i, column.name, "empty text");
      }
    }
    const Choice choices[] = {
        {"select_1_type", "val1_x", "val1_y", e.select_1_type, e.val1_x, e.val1_y},
        {"select_2_type", "val2_x", "val2_y", e.select_2_type, e.val2_x, e.val2_y}};
    for (const Choice& c : choices) {
      const int selectors = rules::EventSelectors(c.type);
      if (selectors == 0) {
        Report(table, i, c.typeKey, "type " + std::to_string(c.type) + " has no effect");
        continue;
      }
      if (c.x < 1 || c.x > selectors) {
        Report(table, i, c.xKey,
               "selector " + std::to_string(c.x) + " of type " + std::to_string(c.type) +
                   " has no effect");
        continue;
      }
      // Reached only after type and selector have passed, which keeps the indexes inside the
      // array.
      used[c.type][c.x] = true;
      // For type 1 a negative amount is accepted and just 0 is reported; type 2 needs at least 1.
      // The amount of type 3 is not tested.
      if (c.type == 1 && c.y == 0) Report(table, i, c.yKey, "an amount of 0 changes nothing");
      if (c.type == 2 && c.y < 1) Report(table, i, c.yKey, "cards can only be added");
    }
    const Choice& a = choices[0];
    const Choice& b = choices[1];
    // For type 3 the amount is ignored, so the same selector is enough to make the answers equal.
    // For the others, amounts of 5 and -5 count as different.
    if (a.type == b.type && a.x == b.x && (a.type == 3 || a.y == b.y)) {
      Report(table, i, "select_2_type", "both choices have the same effect");
    }
  }
  for (int type = 1; type <= 3; ++type) {
    for (int x = 1; x <= rules::EventSelectors(type); ++x) {
      if (!used[type][x]) {
        Report(table, -1, "select_1_type",
               "no choice has effect type " + std::to_string(type) + " selector " +
                   std::to_string(x));
      }
    }
  }
}

void DataCheck::CheckTips() {
  const char* table = "Event_Tips";
  // Indexed by tip key; the empty first entry fills index 0, as the keys start at 1.
  const char* names[] = {"", "disease", "famine", "storm"};
  for (int i = 0; i < static_cast<int>(_tips.size()); ++i) {
    const auto& [key, text] = _tips[i];
    if (key < 1 || key > 3) {
      Report(table, i, "traits_type", "tip " + std::to_string(key) + " is never shown");
    }
    if (text.empty()) Report(table, i, "traits_desc", "empty text");
  }
  for (int key = 1; key <= 3; ++key) {
    // Asks the pool, as only the presence of the key matters here; the row-order copy serves the
    // loop above, which needs row numbers.
    if (!_pool.ETPool.contains(key)) {
      Report(table, -1, "traits_type",
             "no tip " + std::to_string(key) + " (" + names[key] + ")");
    }
  }
}
