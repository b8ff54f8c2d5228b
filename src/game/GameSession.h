// The game session: the composition root of the game scene. It owns what one player's game is
// made of — the services over the engine (store, cipher, clock, log), the voyage, the skill tree
// and the achievements — and the context the voyage rules are handed. The scene builder
// makes it before any screen and hands each screen the model it shows; the start-up's data
// loading restores it.
#pragma once

#include <string>
#include <string_view>

#include "game/GameServices.h"
#include "game/rules/Outcome.h"
#include "game/rules/VoyageCode.h"
#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageState.h"
#include "game/rules/VoyageState.h"
#include "progression/achievements/Progression.h"
#include "progression/data/ProgressionRestore.h"
#include "progression/history/VoyageHistory.h"

namespace game {

// The session's skill tree and achievements, as the voyage rules see them: the bonus of the tree,
// points with the tree's tip, counters through the store (which announces what they reach), and
// the list of traits ever chosen in the data pool.
class SessionProgression final : public rules::IProgression {
 public:
  SessionProgression(progression::Progression& models, DataPool& data)
      : IProgression(models.skills), _models(models), _data(data) {}
  void 获取点数(int 加点) override;
  // Points without the skill tree's tip (the end screen's extra shares).
  void AddPointsSilently(int 加点) { _models.skills.获取点数(加点, 0); }
  void 储存数据() override { _models.skills.储存数据(); }
  bool 已选过天赋(int 天赋编号) const override;
  int 记录天赋(int 天赋编号) override;

 private:
  int StoredCounter(Counter 计数) const override { return _models.achievements.读取成就(CounterKey(计数)); }
  void StoreCounter(Counter 计数, int 完成个数) override { _models.achievements.存储成就(CounterKey(计数), 完成个数); }

  progression::Progression& _models;
  DataPool& _data;
};

class GameSession final : public IProgressionRestore {
 public:
  // Over the data pool the start-up fills.
  explicit GameSession(DataPool& data);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  DataPool& data;
  GameServices services;
  rules::VoyageState voyage;             // the voyage under way (or the last one)
  progression::Progression progression;  // the skill tree and the achievements
  SessionProgression voyageProgression;  // the two as the voyage rules see them
  rules::VoyageContext context;          // what every voyage operation is handed
  progression::VoyageRecords records;    // the voyages sailed: history and lifetime statistics

  // A voyage has ended: it joins the history and the statistics (the day's voyage, if it was),
  // written in the same frame as its finished save, and the debug log names it for a replay.
  void RecordVoyageEnd(const rules::VoyageState& voyage, bool won, rules::EndCause cause);
  // The day's voyage code, from the local date.
  rules::VoyageCode DailyCode() const;

  // What the progression models are handed: the pool, the session's store, cipher, clock and log.
  progression::ProgressionContext progressionContext();

  // The data loading's calls: the tables checked for what a voyage reads, the progression
  // restored, the days-in-a-row counter stored.
  std::string CheckTables(const DataPool& tables) const override;
  void RestoreProgression() override {
    progression.Restore();
    records.Restore();
  }
  void StoreCounter(std::string_view key, int value) override { progression.achievements.存储成就(key, value); }

  // Writes the progression save when counter changes left it due (SkillTree::SaveIfDue). The game
  // scene calls it at the end of every frame and before the whole progress is exported or replaced.
  void SaveProgressionIfDue() { progression.skills.SaveIfDue(); }
};

}  // namespace game
