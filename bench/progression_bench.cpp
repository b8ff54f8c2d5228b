// What a player waits for from the progression: every card drawn, day passed or skill bought
// stores a counter and checks the announcements, leaving the save due; the frame's end writes the
// whole progression save once (JSON, encryption, Base64); the start-up restores the save and builds
// the achievements list.
#include <benchmark/benchmark.h>

#include "ShippedData.h"
#include "progression/achievements/AchievementStore.h"
#include "progression/skilltree/SkillTree.h"
#include "storage/AesCipher.h"

namespace {

using namespace progression;

struct Progress {
  DataPool pool = ShippedData();
  MemorySaveStore store;
  AesCipher cipher{"benchkey", "benchiv"};
  FixedClock clock{1'766'620'800};
  NullWarningLog log;
  ProgressionContext context{pool, store, cipher, clock, log};

  Progress() {
    pool.GetPoint.push_back(0);
  }
};

// The progression of a running game: the skill tree and the achievements over a restored store.
struct Loaded : Progress {
  SkillTree tree{context};
  AchievementStore achievements{context, tree};
  Loaded() { achievements.读取成就(); }
};

// One counter stored, as the card draw does ("7*0" + 1): announcements checked, the save left due.
void BM_StoreCounter(benchmark::State& state) {
  Loaded p;
  int draws = 0;
  for (auto _ : state) {
    p.achievements.存储成就("7*0", ++draws);
    if (p.achievements.HasAnnouncements()) benchmark::DoNotOptimize(p.achievements.TakeAnnouncements());
  }
}
BENCHMARK(BM_StoreCounter);

// A frame of the voyage that stores `range(0)` counters (a draw stores one, a draw that passes a
// hundred mileage two, a card use one), then the frame's end writes the save that was left due.
void BM_FrameOfCounters(benchmark::State& state) {
  Loaded p;
  int draws = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) p.achievements.存储成就("7*0", ++draws);
    if (p.achievements.HasAnnouncements()) benchmark::DoNotOptimize(p.achievements.TakeAnnouncements());
    p.tree.SaveIfDue();
  }
}
BENCHMARK(BM_FrameOfCounters)->Arg(1)->Arg(3);

// The start-up restore: the skill tree from "Save", then the counters, lists and the entries.
void BM_RestoreAtStartUp(benchmark::State& state) {
  Progress p;
  {
    SkillTree tree(p.context);
    AchievementStore achievements(p.context, tree);
    tree.获取点数(40);
    for (int i = 0; i < 10; ++i) {
      tree.点击加点(i);
      tree.点技能();
    }
    achievements.存储成就("7*0", 2500);
  }
  const DataPool seeded = p.pool;
  for (auto _ : state) {
    p.pool = seeded;
    SkillTree tree(p.context);
    AchievementStore achievements(p.context, tree);
    tree.读取数据();
    achievements.读取成就();
    benchmark::DoNotOptimize(achievements.成就群.data());
  }
}
BENCHMARK(BM_RestoreAtStartUp);

}  // namespace
