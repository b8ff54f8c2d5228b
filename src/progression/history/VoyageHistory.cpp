/*
 * Keeps the finished voyages and the running totals in memory and mirrors both to the store as
 * encrypted text. Restore fills them from the store, and RecordVoyage and CountCodeSailed change
 * them and end in Write, so Restore has to run first or the stored texts are replaced by nearly
 * empty ones. HistoryText and ReadHistoryText, like StatsText and ReadStatsText, are pairs that
 * must change together. The readers refuse a text as a whole rather than return part of it.
 */
#include "progression/history/VoyageHistory.h"

#include <charconv>
#include <limits>

#include "progression/skilltree/SaveText.h"

namespace progression {
namespace {

// The first line of both texts; the readers accept no other value, so raising it makes texts
// already stored unreadable to them.
constexpr std::string_view kFormat = "1";
constexpr std::size_t kMaxCodeLength = 16;

// Compares with the room left instead of adding first, since a signed overflow is undefined. With
// 2 left below the maximum, adding 3 gives the maximum. `counter` must not be negative, or the
// subtraction itself could overflow; ParseCount keeps such values out of restored statistics.
void AddSaturating(int& counter, int amount) {
  counter = amount > std::numeric_limits<int>::max() - counter ? std::numeric_limits<int>::max()
                                                                : counter + amount;
}

// Needs the whole text to be a number, and unlike ParseCount lets negative values through.
std::optional<std::int64_t> ParseStamp(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> ParseCount(std::string_view text) {
  const std::optional<int> value = ParseWholeNumber(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// Digits and capitals leave out '|' and the line feed, which separate fields and records. An empty
// code passes, as a voyage may have none.
bool CodeTextFits(std::string_view code) {
  if (code.size() > kMaxCodeLength) return false;
  for (char c : code) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// The field order is the one HistoryText writes: end time, end, days, score, traits, code, daily
// flag, cards, events, cured. A new field changes the count of 10, so older lines would be refused
// unless both counts are accepted.
std::optional<VoyageRecord> ReadRecord(std::string_view line) {
  const std::vector<std::string_view> f = Split(line, '|');
  if (f.size() != 10) return std::nullopt;
  VoyageRecord r;
  const std::optional<std::int64_t> stamp = ParseStamp(f[0]);
  const std::optional<int> end = ParseCount(f[1]);
  const std::optional<int> days = ParseCount(f[2]);
  const std::optional<int> score = ParseCount(f[3]);
  const std::optional<int> daily = ParseCount(f[6]);
  const std::optional<int> cards = ParseCount(f[7]);
  const std::optional<int> events = ParseCount(f[8]);
  const std::optional<int> cured = ParseCount(f[9]);
  // The end must lie within VoyageEnd before the cast below, because RecordVoyage uses that value
  // as an array index. The daily flag is 0 or 1.
  if (!stamp || !end || *end > 3 || !days || !score || !daily || *daily > 1 || !cards || !events ||
      !cured || !CodeTextFits(f[5])) {
    return std::nullopt;
  }
  const std::vector<std::string_view> traits = Split(f[4], ',');
  if (traits.size() != r.traits.size()) return std::nullopt;
  for (std::size_t i = 0; i < traits.size(); ++i) {
    const std::optional<int> id = ParseCount(traits[i]);
    if (!id) return std::nullopt;
    r.traits[i] = *id;
  }
  r.endedAt = *stamp;
  r.end = static_cast<VoyageEnd>(*end);
  r.days = *days;
  r.score = *score;
  r.code = std::string(f[5]);
  r.daily = *daily == 1;
  r.cardsDrawn = *cards;
  r.eventsAnswered = *events;
  r.debuffsCured = *cured;
  return r;
}

// Reads the stored text into `out`; false (and a backup) when it cannot be read.
template <class Value, class Reader>
bool RestoreText(ISaveStore& store, ITextCipher& cipher, IWarningLog& log, const IClock& clock,
                 std::string_view key, Reader read, Value& out) {
  // An absent key or an empty text is a normal start: `out` keeps what the caller put there and no
  // backup is made.
  if (!store.HasKey(key)) return true;
  const std::string stored = store.GetText(key);
  if (stored.empty()) return true;
  if (const std::optional<std::string> plain = cipher.Decrypt(stored)) {
    // A failed decrypt and a text the reader refuses both fall through to the backup. `out` is
    // assigned after a complete read, so a failure leaves it unchanged.
    if (std::optional<Value> value = read(*plain)) {
      out = std::move(*value);
      return true;
    }
  }
  // The backup is made from the stored, still encrypted text, before a later Write puts a new one
  // under the same key.
  BackUpUnreadable(store, log, key, stored, clock.NowSeconds());
  return false;
}

}  // namespace

std::string HistoryText(const std::deque<VoyageRecord>& records) {
  std::string text(kFormat);
  text += '\n';
  for (const VoyageRecord& r : records) {
    // A voyage won in 12 days with score 340 may read 1000|0|12|340|1,2,3|AB12|0|5|6|7.
    text += std::to_string(r.endedAt) + '|' + std::to_string(static_cast<int>(r.end)) + '|' +
            std::to_string(r.days) + '|' + std::to_string(r.score) + '|' +
            JoinNumbers({r.traits.begin(), r.traits.end()}, ",") + '|' + r.code + '|' +
            (r.daily ? "1" : "0") + '|' + std::to_string(r.cardsDrawn) + '|' +
            std::to_string(r.eventsAnswered) + '|' + std::to_string(r.debuffsCured) + '\n';
  }
  return text;
}

std::optional<std::deque<VoyageRecord>> ReadHistoryText(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.empty() || lines.front() != kFormat) return std::nullopt;
  // The writer ends each line with a line feed, which leaves an empty piece after the last one.
  // "1\n" alone is thus a valid, empty history.
  if (lines.back().empty()) lines.pop_back();
  std::deque<VoyageRecord> records;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::optional<VoyageRecord> record = ReadRecord(lines[i]);
    // One bad line refuses the whole history, so the caller backs up the text instead of going on
    // with a gap.
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
    // The oldest come first, so dropping from the front keeps the latest kLimit voyages of a
    // longer text.
    if (records.size() > VoyageRecords::kLimit) records.pop_front();
  }
  return records;
}

std::string StatsText(const LifetimeStats& s) {
  std::string text(kFormat);
  text += '\n';
  const auto line = [&](std::string_view key, std::int64_t value) {
    text += std::string(key) + '=' + std::to_string(value) + '\n';
  };
  line("voyages", s.voyages);
  line("wins", s.wins);
  line("best_score", s.bestScore);
  line("longest", s.longestVoyage);
  // The defeats are indexed by VoyageEnd minus one, the same mapping RecordVoyage uses.
  line("lost_health", s.defeats[0]);
  line("lost_physique", s.defeats[1]);
  line("lost_supplies", s.defeats[2]);
  line("cards", s.cardsDrawn);
  line("events", s.eventsAnswered);
  line("cured", s.debuffsCured);
  line("codes", s.codesSailed);
  line("daily", s.dailyVoyages);
  line("streak", s.dailyStreak);
  line("best_streak", s.bestDailyStreak);
  line("last_daily", s.lastDailyDay);
  std::string traits;
  // Pairs of id and count in ascending id order: trait 1 chosen twice and trait 4 once give
  // traits=1:2,4:1.
  for (const auto& [id, count] : s.traitsChosen) {
    if (!traits.empty()) traits += ',';
    traits += std::to_string(id) + ':' + std::to_string(count);
  }
  text += "traits=" + traits + '\n';
  return text;
}

std::optional<LifetimeStats> ReadStatsText(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.empty() || lines.front() != kFormat) return std::nullopt;
  if (lines.back().empty()) lines.pop_back();
  LifetimeStats s;
  // Points into `s`, so a match below writes straight to its member. A key missing from the text
  // leaves that member at 0, and a repeated key keeps its last value. A counter added to StatsText
  // needs an entry here to be read back.
  const std::map<std::string_view, int*> counts = {
      {"voyages", &s.voyages},         {"wins", &s.wins},
      {"best_score", &s.bestScore},    {"longest", &s.longestVoyage},
      {"lost_health", &s.defeats[0]},  {"lost_physique", &s.defeats[1]},
      {"lost_supplies", &s.defeats[2]}, {"cards", &s.cardsDrawn},
      {"events", &s.eventsAnswered},   {"cured", &s.debuffsCured},
      {"codes", &s.codesSailed},       {"daily", &s.dailyVoyages},
      {"streak", &s.dailyStreak},      {"best_streak", &s.bestDailyStreak},
  };
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t eq = lines[i].find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = lines[i].substr(0, eq);
    const std::string_view value = lines[i].substr(eq + 1);
    if (auto it = counts.find(key); it != counts.end()) {
      const std::optional<int> count = ParseCount(value);
      if (!count) return std::nullopt;
      *it->second = *count;
    } else if (key == "last_daily") {
      const std::optional<std::int64_t> day = ParseStamp(value);
      if (!day) return std::nullopt;
      s.lastDailyDay = *day;
    } else if (key == "traits") {
      // No traits chosen yet is a valid state, not a malformed pair.
      if (value.empty()) continue;
      for (std::string_view pair : Split(value, ',')) {
        const std::vector<std::string_view> halves = Split(pair, ':');
        if (halves.size() != 2) return std::nullopt;
        const std::optional<int> id = ParseCount(halves[0]);
        const std::optional<int> count = ParseCount(halves[1]);
        if (!id || !count) return std::nullopt;
        s.traitsChosen[*id] = *count;
      }
    }  // a member a later build added is left for that build
  }
  // Each win is also counted as a voyage, so more wins than voyages marks the text as unreadable.
  if (s.wins > s.voyages) return std::nullopt;
  return s;
}

VoyageRecords::VoyageRecords(ISaveStore& store, ITextCipher& cipher, IWarningLog& log,
                             const IClock& clock)
    : _store(store), _cipher(cipher), _log(log), _clock(clock) {}

void VoyageRecords::Restore() {
  // Both parts are reset first because RestoreText leaves them alone when there is nothing to
  // read. They are restored separately, so an unreadable history does not cost the statistics.
  _records.clear();
  _stats = {};
  RestoreText(_store, _cipher, _log, _clock, kHistoryKey, ReadHistoryText, _records);
  RestoreText(_store, _cipher, _log, _clock, kStatsKey, ReadStatsText, _stats);
}

void VoyageRecords::RecordVoyage(VoyageRecord record, std::string_view dailyCode,
                                 std::int64_t dayNumber) {
  LifetimeStats& s = _stats;
  // Overwrites whatever the caller set. The empty check keeps a voyage without a code from
  // matching an empty daily code, and DailySailedOn must be asked before lastDailyDay moves to
  // this day.
  record.daily = !record.code.empty() && record.code == dailyCode && !DailySailedOn(dayNumber);
  if (record.daily) {
    // With the last daily voyage on day 41 and a streak of 3, day 42 makes it 4; with the last on
    // day 40 it restarts at 1. lastDailyDay is read here before it is replaced.
    s.dailyStreak = s.lastDailyDay == dayNumber - 1 ? s.dailyStreak : 0;
    AddSaturating(s.dailyStreak, 1);
    s.bestDailyStreak = std::max(s.bestDailyStreak, s.dailyStreak);
    s.lastDailyDay = dayNumber;
    AddSaturating(s.dailyVoyages, 1);
  }
  AddSaturating(s.voyages, 1);
  if (record.end == VoyageEnd::Won) {
    AddSaturating(s.wins, 1);
  } else {
    // Health, Physique and Supplies are 1 to 3 and land in slots 0 to 2. Won is 0 and would index
    // out of range, hence the branch.
    AddSaturating(s.defeats[static_cast<std::size_t>(record.end) - 1], 1);
  }
  s.bestScore = std::max(s.bestScore, record.score);
  s.longestVoyage = std::max(s.longestVoyage, record.days);
  AddSaturating(s.cardsDrawn, record.cardsDrawn);
  AddSaturating(s.eventsAnswered, record.eventsAnswered);
  AddSaturating(s.debuffsCured, record.debuffsCured);
  // A trait not seen before gets a new entry that starts at 0.
  for (int trait : record.traits) AddSaturating(s.traitsChosen[trait], 1);
  // The move comes last because the statistics above still read the record.
  _records.push_back(std::move(record));
  while (_records.size() > kLimit) _records.pop_front();
  Write();
}

void VoyageRecords::CountCodeSailed() {
  AddSaturating(_stats.codesSailed, 1);
  Write();
}

// Slides one running count over the history instead of recounting per voyage. With a window of 2,
// won, lost, won gives 100, 50, 50: at the third voyage the first win leaves as the new one
// enters.
std::vector<float> VoyageRecords::WinRateCurve(std::size_t window) const {
  std::vector<float> curve;
  // An empty window would divide by zero below.
  if (window == 0) return curve;
  int wonInWindow = 0;
  for (std::size_t i = 0; i < _records.size(); ++i) {
    if (_records[i].end == VoyageEnd::Won) ++wonInWindow;
    if (i >= window && _records[i - window].end == VoyageEnd::Won) --wonInWindow;
    // The first voyages have fewer than `window` behind them and are divided by their own number.
    const std::size_t counted = std::min(window, i + 1);
    curve.push_back(100.0f * static_cast<float>(wonInWindow) / static_cast<float>(counted));
  }
  return curve;
}

// Writes both texts even if one changed, so the stored history and totals come from the same
// moment.
void VoyageRecords::Write() {
  _store.SetText(kHistoryKey, _cipher.Encrypt(HistoryText(_records)));
  _store.SetText(kStatsKey, _cipher.Encrypt(StatsText(_stats)));
}

}  // namespace progression
