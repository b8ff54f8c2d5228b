#include "progression/achievements/AchievementStore.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "progression/data/CounterKeys.h"
#include "progression/skilltree/SaveText.h"

namespace progression {

namespace {

using Json = nlohmann::ordered_json;

// The rows watching counter `key` ("7*0": type 7, sub-kind 0), or nullptr for a key that names
// no (type, sub-kind) of the table, or is not "number*number" at all.
const OrderedMap<int, Achieve_Data>* RowsOf(const DataPool& data, std::string_view key) {
  // The key must split into exactly two whole numbers, so "7" and "7*0*1" both give nullptr.
  const std::vector<std::string_view> halves = Split(key, '*');
  if (halves.size() != 2) return nullptr;
  const std::optional<int> type = ParseWholeNumber(halves[0]);
  const std::optional<int> kind = ParseWholeNumber(halves[1]);
  if (!type || !kind) return nullptr;
  const auto* kinds = data.ADPool.find(*type);
  return kinds ? kinds->find(*kind) : nullptr;
}

// A save may hold anything: one that names more counters, ids or traits than the game has is not
// one the game wrote. Such a list keeps what the game knows; the rest is set aside with the
// save's text (see 读取成就). Below that, unknown entries are kept as they stand.

// Keys the game can write counters under: every counter it names and every key the table watches.
std::unordered_set<std::string> KnownCounters(const DataPool& data) {
  std::unordered_set<std::string> known(kAllCounters.begin(), kAllCounters.end());
  for (const auto& [type, kinds] : data.ADPool)
    for (const auto& [kind, rows] : kinds) known.insert(CounterKey(type, kind));
  return known;
}

// Ids a claimed list can hold: the table's achievements and the 0 the loading puts first.
std::unordered_set<int> KnownAchievementIds(const DataPool& data) {
  std::unordered_set<int> known{0};
  for (const auto& [type, kinds] : data.ADPool)
    for (const auto& [kind, rows] : kinds)
      for (const auto& [number, row] : rows) known.insert(row.ach_id);
  return known;
}

std::unordered_set<int> KnownTraits(const DataPool& data) {
  std::unordered_set<int> known;
  for (const auto& [id, trait] : data.CTPool) known.insert(id);
  return known;
}

// The warnings of one list: a few by name, the rest counted in one line, so a save of a million
// bad entries does not write a million lines.
class ListWarnings {
 public:
  explicit ListWarnings(std::vector<std::string>& warnings) : _warnings(warnings) {}
  void Add(std::string line) {
    if (++_count <= kByName) _warnings.push_back(std::move(line));
  }
  void Finish(const std::string& what) {
    if (_count > kByName)
      _warnings.push_back(std::to_string(_count - kByName) + " more " + what + " could not be read; they were skipped");
  }

 private:
  static constexpr std::size_t kByName = 5;
  std::vector<std::string>& _warnings;
  std::size_t _count = 0;
};

// The "|"-joined ids of a list member, each appended to `into` unless it is there already: the
// loading puts a 0 in the claimed list before the restore, and the save holds that 0 too, so
// appending every id would grow the list by one 0 on every start. More distinct ids than `known`
// holds: only the known ones are kept, and `trimmed` is set.
void RestoreIds(const Json& save, const char* member, const std::unordered_set<int>& known, std::vector<int>& into,
                std::vector<std::string>& warnings, bool& trimmed) {
  auto it = save.find(member);
  if (it == save.end() || !it->is_string()) {
    warnings.push_back(std::string("the progression save has no list \"") + member + "\"");
    return;
  }
  std::unordered_set<int> seen(into.begin(), into.end());
  std::vector<int> added;
  ListWarnings skipped(warnings);
  for (std::string_view part : Split(it->get_ref<const std::string&>(), '|')) {
    if (part.empty()) continue;
    if (const std::optional<int> id = ParseWholeNumber(part)) {
      if (seen.insert(*id).second) added.push_back(*id);
    } else {
      skipped.Add(std::string("the progression save's \"") + member + "\" holds \"" + std::string(part) +
                  "\", which is not a whole number; it was skipped");
    }
  }
  skipped.Finish(std::string("entries of \"") + member + "\"");
  if (seen.size() > known.size()) {
    std::erase_if(added, [&](int id) { return !known.contains(id); });
    warnings.push_back(std::string("the progression save's \"") + member + "\" holds " + std::to_string(seen.size()) +
                       " ids, more than the game has; only the " + std::to_string(added.size()) +
                       " it knows were kept");
    trimmed = true;
  }
  into.insert(into.end(), added.begin(), added.end());
}

// The counters of "GetOver" ("7*0#12|2*0#9") into the pool. A negative count is read as 0. More
// distinct keys than `known` holds: only the known ones are kept, and `trimmed` is set.
void RestoreCounters(const Json& save, const std::unordered_set<std::string>& known, DataPool& data,
                     std::vector<std::string>& warnings, bool& trimmed) {
  auto over = save.find("GetOver");
  if (over == save.end() || !over->is_string()) {
    warnings.push_back("the progression save has no counters \"GetOver\"");
    return;
  }
  std::vector<std::pair<std::string_view, int>> counters;
  std::unordered_set<std::string_view> keys;
  ListWarnings skipped(warnings), negative(warnings);
  for (std::string_view part : Split(over->get_ref<const std::string&>(), '|')) {
    if (part.empty()) continue;
    const std::vector<std::string_view> pieces = Split(part, '#');
    const std::optional<int> value = pieces.size() == 2 ? ParseWholeNumber(pieces[1]) : std::nullopt;
    if (!value || pieces[0].empty()) {
      skipped.Add("the progression save holds the counter \"" + std::string(part) +
                  "\", which cannot be read; it was skipped");
      continue;
    }
    if (*value < 0)
      negative.Add("the progression save holds the counter \"" + std::string(part) + "\", below 0; it counts from 0");
    counters.emplace_back(pieces[0], std::max(*value, 0));
    keys.insert(pieces[0]);
  }
  skipped.Finish("counters");
  negative.Finish("counters below 0");
  if (keys.size() > known.size()) {
    std::erase_if(counters, [&](const auto& counter) { return !known.contains(std::string(counter.first)); });
    warnings.push_back("the progression save holds " + std::to_string(keys.size()) +
                       " counters, more than the game has names for (" + std::to_string(known.size()) +
                       "); only the ones it knows were kept");
    trimmed = true;
  }
  for (const auto& [key, value] : counters) data.GetOverPool[std::string(key)] = value;
}

// "OverShow" lists each announced achievement once ("7*010#7*0100#"): at most one entry per table
// row. One with more holds what the game never wrote; it keeps the rows' entries, once each, and
// its text is set aside. True when it was trimmed.
bool TrimAnnounced(const ProgressionContext& context) {
  const std::string shown = context.store.GetText(kOverShowKey);
  std::unordered_set<std::string> rows;
  for (const auto& [type, kinds] : context.data.ADPool)
    for (const auto& [kind, list] : kinds)
      for (const auto& [number, row] : list) rows.insert(CounterKey(type, kind) + std::to_string(row.para_y));
  const std::vector<std::string_view> entries = Split(shown, '#');
  const auto count = std::count_if(entries.begin(), entries.end(), [](std::string_view e) { return !e.empty(); });
  if (static_cast<std::size_t>(count) <= rows.size()) return false;
  std::string kept;
  for (std::string_view entry : entries) {
    auto it = rows.find(std::string(entry));
    if (it == rows.end()) continue;
    kept += *it + "#";
    rows.erase(it);  // once each
  }
  BackUpSave(context.store, context.log, kOverShowKey, shown, context.clock.NowSeconds(), "trimmed",
             "held " + std::to_string(count) + " entries, more than the achievement table has rows");
  context.store.SetText(kOverShowKey, kept);
  return true;
}

}  // namespace

AchievementStore::AchievementStore(const ProgressionContext& context, SkillTree& tree)
    : _context(context), _tree(&tree) {
  _tree->连接成就(this);
}

AchievementStore::~AchievementStore() {
  // _tree is null here when the tree was destroyed first and reported it through OnTreeDestroyed.
  if (_tree) _tree->连接成就(nullptr);
}

void AchievementStore::存储成就(std::string_view 编号, int 完成个数) {
  _context.data.GetOverPool[std::string(编号)] = 完成个数;
  _tree->MarkSaveDue();

  const auto* rows = RowsOf(_context.data, 编号);
  if (!rows) {
    _context.log.Warning("the counter \"" + std::string(编号) +
                         "\" has no achievements in the table; it is stored and announces nothing");
    if (onAnnouncement) onAnnouncement();
    return;
  }
  std::string shown = _context.store.GetText(kOverShowKey);
  const std::vector<std::string_view> entries = Split(shown, '#');
  std::vector<std::string> added;
  for (const auto& [number, row] : *rows) {
    if (完成个数 < row.para_y) continue;
    std::string entry = std::string(编号) + std::to_string(row.para_y);
    if (std::find(entries.begin(), entries.end(), entry) != entries.end()) continue;
    _announcements.push_back(row.CN_name);
    added.push_back(std::move(entry));
  }
  for (const std::string& entry : added) {
    shown += entry + "#";
    _context.store.SetText(kOverShowKey, shown);
  }
  if (onAnnouncement) onAnnouncement();
}

int AchievementStore::读取成就(std::string_view 编号) const {
  // A lookup with find leaves the pool unchanged, where indexing would add an entry for an unknown
  // key.
  const int* counter = _context.data.GetOverPool.find(std::string(编号));
  return counter ? *counter : 0;
}

AchievementsRead AchievementStore::读取成就() {
  AchievementsRead read;
  if (读取完毕) return read;

  std::string text = _context.store.GetText(kSaveKey);
  if (text.empty()) {
    _tree->储存数据();
    text = _context.store.GetText(kSaveKey);
  }
  const std::optional<std::string> plain = _context.cipher.Decrypt(text);
  const Json save = plain ? Json::parse(*plain, nullptr, false) : Json();
  if (!save.is_object()) {
    // The skill tree's restore keeps and replaces an unreadable save before this runs; this only
    // meets one when called on its own. The counters stay as the table seeded them.
    read.warnings.push_back("the progression save could not be read; the achievements start from the table");
  } else {
    bool trimmed = false;
    RestoreCounters(save, KnownCounters(_context.data), _context.data, read.warnings, trimmed);
    RestoreIds(save, "GetPoint", KnownAchievementIds(_context.data), _context.data.GetPoint, read.warnings, trimmed);
    RestoreIds(save, "Traits", KnownTraits(_context.data), _context.data.Traits, read.warnings, trimmed);
    if (trimmed) {
      // The known part is written back at once, so no later commit carries the rest; the whole
      // text stays beside it.
      BackUpSave(_context.store, _context.log, kSaveKey, text, _context.clock.NowSeconds(), "trimmed",
                 "held more than the game can write");
      _tree->储存数据();
    }
  }
  for (const std::string& w : read.warnings) _context.log.Warning(w);
  TrimAnnounced(_context);

  成就群.clear();
  for (const auto& [type, kinds] : _context.data.ADPool) {
    for (const auto& [kind, rows] : kinds) {
      for (const auto& [number, row] : rows) {
        AchievementEntry entry;
        entry.成就 = row;
        entry.成就名称 = row.CN_name;
        entry.成就描述 = row.CN_desc;
        entry.奖励数 = row.skill_pt;
        entry.总数 = row.para_y;
        entry.成就id = row.ach_id;
        const auto& claimed = _context.data.GetPoint;
        entry.已领取 = std::find(claimed.begin(), claimed.end(), row.ach_id) != claimed.end();
        entry.记录号 = CounterKey(type, kind);
        刷新信息(entry);
        成就群.push_back(std::move(entry));
      }
    }
  }
  排列.resize(成就群.size());
  for (std::size_t i = 0; i < 排列.size(); ++i) 排列[i] = i;
  读取完毕 = true;
  read.built = true;
  if (onBuilt) onBuilt();
  return read;
}

void AchievementStore::刷新信息(AchievementEntry& entry) const {
  // The cap is what lets 可领取 compare with ==: a counter of 12 against a target of 10 becomes 10
  // and counts as reached.
  entry.当前数 = std::min(读取成就(entry.记录号), entry.总数);
}

void AchievementStore::刷新() {
  for (AchievementEntry& entry : 成就群) 刷新信息(entry);
  auto group = [this](std::size_t i) {
    const AchievementEntry& e = 成就群[i];
    // Claimed is tested first, since a claimed entry has normally reached its target too and would
    // otherwise land in group 0.
    if (e.已领取) return 2;
    return e.可领取() ? 0 : 1;
  };
  // From build order every time: within a group the list keeps the table's order, not the last sort's.
  std::iota(排列.begin(), 排列.end(), std::size_t{0});
  std::stable_sort(排列.begin(), 排列.end(), [&](std::size_t a, std::size_t b) { return group(a) < group(b); });
}

AchievementClaim AchievementStore::领取(std::size_t index) {
  AchievementClaim claim;
  // `at` throws for an index outside the list. The index refers to 成就群, so a display position must
  // first go through 排列.
  AchievementEntry& entry = 成就群.at(index);
  // The test uses the progress from the last refresh, not the live counter. An entry already
  // claimed pays nothing and returns `claimed` false.
  if (!entry.已领取 && entry.当前数 >= entry.总数) {
    entry.已领取 = true;
    // The id and the points are both recorded before the save, so one write holds the claim
    // together with its payment.
    _context.data.GetPoint.push_back(entry.成就id);
    claim.points = _tree->获取点数(entry.奖励数);
    _tree->储存数据();
    claim.claimed = true;
  }
  刷新信息(entry);
  return claim;
}

std::vector<std::string> AchievementStore::TakeAnnouncements() {
  std::vector<std::string> names(std::make_move_iterator(_announcements.begin()),
                                 std::make_move_iterator(_announcements.end()));
  // Moving the names out leaves empty strings behind; clearing the queue removes them, so each
  // name is handed out once.
  _announcements.clear();
  return names;
}

}  // namespace progression
