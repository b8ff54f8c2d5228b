/*
 * Plays one voyage code to its end or to the day limit, then reads the finished state's log back
 * and prints it with one line per day. The end line is both printed and returned.
 */
#include "Replay.h"

#include <ostream>

#include "game/rules/VoyageLog.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/Policies.h"

namespace sim {

std::string ReplayCode(const DataPool& data, const SimOptions& options, const rules::VoyageCode& code,
                       std::ostream& out) {
  FixedClock clock;
  rules::MemoryProgression progression;
  progression.bonus = options.skills;
  MemorySaveStore store;
  PlainTextCipher cipher;
  NullWarningLog log;
  rules::VoyageContext c{data, clock, progression, store, cipher, log, false};
  // Must be set before the voyage is played, because the printing below reads s.voyageLog.
  c.keepLog = true;
  std::unique_ptr<rules::VoyagePolicy> player = rules::MakePolicy(options.policy, code.seed);
  if (!player) throw std::invalid_argument("unknown policy \"" + options.policy + "\"");
  rules::VoyageState s;
  rules::ChooseCode(s, code);
  const rules::VoyageResult r = rules::PlayChosenVoyage(s, c, *player, {}, options.maxDays);

  out << "voyage code " << s.voyageCode << "\n";
  int day = 0;
  for (const rules::LogEntry& e : rules::ReadVoyageLog(s.voyageLog)) {
    // Day 0 means no line is open yet. Entries of days 1, 1 and 3 give a "day 1:" line with two
    // tokens and a "day 3:" line with one.
    if (e.day != day) {
      if (day) out << "\n";
      day = e.day;
      out << "day " << day << ":";
    }
    std::string token;
    // Encoding each event in a list of its own gives one token at a time, in the log's own
    // notation.
    rules::VoyageEvents one;
    one.push_back(e.event);
    rules::AppendVoyageLog(token, one);
    out << " " << token;
  }
  if (day) out << "\n";
  // A voyage that is not won but still carries the cause 完成旅程 met no defeat, so it counts as
  // unfinished.
  const bool finished = r.胜利 || r.cause != rules::EndCause::完成旅程;
  const std::string end = finished ? std::string("voyage end ") + (r.胜利 ? "won" : "lost") + " day " +
                                         std::to_string(r.days) + " score " + std::to_string(r.score)
                                   : "voyage unfinished day " + std::to_string(r.days);
  out << end << "\n";
  return end;
}

}  // namespace sim
