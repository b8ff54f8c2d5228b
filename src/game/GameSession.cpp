/*
 * Wires one player's session together and, when a voyage ends, turns its final state into a
 * history record. The constructor hands the same data pool and services to the progression, the
 * voyage rules' context and the records, so they work on shared state. RecordVoyageEnd draws on
 * the clock, the context's constants and the daily code before it passes the record on.
 */
#include "game/GameSession.h"

#include <algorithm>

#include "engine/platform/debug_log.h"
#include "game/rules/VoyageRules.h"
#include "progression/screens/ScreenFeedback.h"

namespace game {

void SessionProgression::获取点数(int 加点) { progression_screens::Tip(_models.skills.获取点数(加点).tip); }

bool SessionProgression::已选过天赋(int 天赋编号) const {
  const auto& traits = _data.Traits;
  return std::find(traits.begin(), traits.end(), 天赋编号) != traits.end();
}

int SessionProgression::记录天赋(int 天赋编号) {
  _data.Traits.push_back(天赋编号);
  return static_cast<int>(_data.Traits.size());
}

// Members initialise in the order the class declares them. progressionContext() already reads data
// and services while progression is being made, so both must stay declared before it, as
// voyageProgression must before context.
GameSession::GameSession(DataPool& data)
    : data(data),
      progression(progressionContext()),
      voyageProgression(progression, data),
      context{data, services.clock, voyageProgression, services.store, services.cipher, services.log},
      records(services.store, services.cipher, services.log, services.clock) {}

progression::ProgressionContext GameSession::progressionContext() {
  return {data, services.store, services.cipher, services.clock, services.log};
}

namespace {

// A lost voyage whose cause is neither health nor supplies is filed as Physique.
progression::VoyageEnd EndOf(bool won, rules::EndCause cause) {
  if (won) return progression::VoyageEnd::Won;
  switch (cause) {
    case rules::EndCause::健康归零: return progression::VoyageEnd::Health;
    case rules::EndCause::物资归零: return progression::VoyageEnd::Supplies;
    default: return progression::VoyageEnd::Physique;
  }
}

// Local days since 1970: the local clock's seconds already count in the local calendar.
std::int64_t LocalDay(std::int64_t localSeconds) {
  // Rounds down instead of toward zero, so seconds before 1970 get their own day: -1 gives (-1 -
  // 86399) / 86400 = -1, where plain division would give 0.
  return localSeconds >= 0 ? localSeconds / 86400 : (localSeconds - 86399) / 86400;
}

}  // namespace

rules::VoyageCode GameSession::DailyCode() const {
  return rules::DailyVoyageCode(LocalDay(services.clock.NowSeconds()), rules::CodeTraits(data));
}

void GameSession::RecordVoyageEnd(const rules::VoyageState& voyage, bool won, rules::EndCause cause) {
  progression::VoyageRecord record;
  record.endedAt = services.clock.NowSeconds();
  record.end = EndOf(won, cause);
  record.days = voyage.游戏天数;
  record.score = rules::VoyageScore(voyage, context.Constants().pointSuccess, won);
  record.traits = voyage.天赋编号;
  record.code = voyage.voyageCode;
  record.cardsDrawn = voyage.抽卡次数;
  record.eventsAnswered = rules::EventsAnswered(voyage);
  record.debuffsCured = voyage.解决事件次数;
  const std::string daily = rules::WriteVoyageCode(DailyCode()).value_or("");
  engine::DebugLog::Info(std::string("voyage end ") + (won ? "won" : "lost") + " day " +
                         std::to_string(record.days) + " score " + std::to_string(record.score));
  // The move may leave record empty, so the log line above has to read it first.
  records.RecordVoyage(std::move(record), daily, LocalDay(services.clock.NowSeconds()));
}

std::string GameSession::CheckTables(const DataPool& tables) const { return rules::CheckVoyageData(tables); }

}  // namespace game
