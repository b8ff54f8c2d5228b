// What the player has sailed: the last voyages (date, how each ended, days, score, traits, code,
// whether it was the day's voyage) and lifetime statistics over every voyage, with the daily
// voyage's streak. Both are texts in the save store under keys of their own, encrypted like the
// other saves, and written in the same frame as the voyage's end, so one commit holds both.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "progression/data/SaveStore.h"

namespace progression {

inline constexpr const char* kHistoryKey = "History";
inline constexpr const char* kStatsKey = "Stats";

// How a voyage ended: won, or lost when the named attribute ran out.
enum class VoyageEnd { Won = 0, Health = 1, Physique = 2, Supplies = 3 };

struct VoyageRecord {
  std::int64_t endedAt = 0;  // local seconds since 1970
  VoyageEnd end = VoyageEnd::Won;
  int days = 0;
  int score = 0;
  std::array<int, 3> traits{};
  std::string code;  // empty for a voyage begun before codes existed
  bool daily = false;
  int cardsDrawn = 0;
  int eventsAnswered = 0;
  int debuffsCured = 0;
  friend bool operator==(const VoyageRecord&, const VoyageRecord&) = default;
};

struct LifetimeStats {
  int voyages = 0;
  int wins = 0;
  int bestScore = 0;
  int longestVoyage = 0;            // days
  std::array<int, 3> defeats{};    // health, physique, supplies
  int cardsDrawn = 0;
  int eventsAnswered = 0;
  int debuffsCured = 0;
  int codesSailed = 0;              // voyages begun from a typed or history code
  int dailyVoyages = 0;
  int dailyStreak = 0;              // days in a row ending with the last daily voyage
  int bestDailyStreak = 0;
  std::int64_t lastDailyDay = 0;    // day number of the last daily voyage (0: none yet)
  std::map<int, int> traitsChosen;  // trait id -> voyages
  friend bool operator==(const LifetimeStats&, const LifetimeStats&) = default;
};

// The history and the statistics as one model over the store. Counters saturate at the int range.
class VoyageRecords {
 public:
  static constexpr std::size_t kLimit = 100;

  VoyageRecords(ISaveStore& store, ITextCipher& cipher, IWarningLog& log, const IClock& clock);

  // Reads both texts. One that cannot be read is kept under a backup key (a warning names it) and
  // that part starts empty; an absent key is a first start.
  void Restore();

  // Adds a finished voyage (the oldest beyond the limit goes), counts it, and writes both texts.
  // `dailyCode` is the day's code of the voyage's end date: the first voyage of that code on its
  // day is the daily voyage, and extends the streak when the previous one was the day before.
  void RecordVoyage(VoyageRecord record, std::string_view dailyCode, std::int64_t dayNumber);
  // A voyage begun from a code the player typed or took from the history.
  void CountCodeSailed();

  const std::deque<VoyageRecord>& Records() const { return _records; }  // oldest first
  const LifetimeStats& Stats() const { return _stats; }
  // Won share of the last `window` voyages ending at each voyage of the history, in percent.
  std::vector<float> WinRateCurve(std::size_t window = 10) const;
  // Whether a daily voyage was already sailed on that day.
  bool DailySailedOn(std::int64_t dayNumber) const { return _stats.lastDailyDay == dayNumber; }

 private:
  void Write();

  ISaveStore& _store;
  ITextCipher& _cipher;
  IWarningLog& _log;
  const IClock& _clock;
  std::deque<VoyageRecord> _records;
  LifetimeStats _stats;
};

// The texts, for the store and for tests.
std::string HistoryText(const std::deque<VoyageRecord>& records);
std::optional<std::deque<VoyageRecord>> ReadHistoryText(std::string_view text);
std::string StatsText(const LifetimeStats& stats);
std::optional<LifetimeStats> ReadStatsText(std::string_view text);

}  // namespace progression
