// What a voyage operation is handed: the data tables, the clock, the progression
// (skill tree and achievements), where texts are stored, the cipher and a warning log. Nothing
// process-wide is reached, so many voyages can run at once on different threads, each with its
// own context.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/Vocabulary.h"
#include "game/rules/VoyageEvents.h"
#include "progression/data/CounterKeys.h"
#include "progression/data/DataPool.h"
#include "progression/data/SaveStore.h"
#include "progression/data/SkillBonus.h"

namespace rules {

// The skill tree and the achievement store, as the voyage sees them. The game's adapter forwards
// to the live screens (加点界面, 成就界面), which present their own tips and banners.
class IProgression {
 public:
  virtual ~IProgression() = default;
  // The skill tree's bonus values now (read at the moment of use: the values the tree holds, which
  // buying a skill changes in place). Not virtual: every draw reads it.
  const SkillBonus& 加成() const { return _bonus; }
  // Points earned by a voyage; the skill tree shows its "获得技能点 x" tip itself.
  virtual void 获取点数(int 加点) = 0;
  // Writes the progression save ("Save").
  virtual void 储存数据() = 0;
  // An achievement counter, 0 when it has none.
  int 读取成就(Counter 计数) const { return _plain ? (*_plain)[Index(计数)] : StoredCounter(计数); }
  // Stores the counter (the store saves it under its key and announces what it reaches).
  void 存储成就(Counter 计数, int 完成个数) {
    if (_plain) {
      (*_plain)[Index(计数)] = 完成个数;
    } else {
      StoreCounter(计数, 完成个数);
    }
  }
  // The counter + 1 (stopping at the int's top), stored as 存储成就 stores it.
  void 计数加一(Counter 计数) {
    if (_plain) {
      int& counter = (*_plain)[Index(计数)];
      counter = counter == INT_MAX ? counter : counter + 1;
    } else {
      CountUpStored(计数);
    }
  }
  // The list of trait ids ever chosen (DataPool.Traits): whether `天赋编号` is in it, and adding
  // it at the end, returning the list's new length.
  virtual bool 已选过天赋(int 天赋编号) const = 0;
  virtual int 记录天赋(int 天赋编号) = 0;

 protected:
  using Counters = std::array<int, kCounterCount>;  // by Counter
  // `bonus` is the implementation's own live bonus values, outliving the progression. `plain`: the
  // counters, when the implementation keeps them as plain numbers with nothing to store or
  // announce, so the rules read and write them without a virtual call (a voyage counts every draw).
  explicit IProgression(const SkillBonus& bonus, Counters* plain = nullptr) : _bonus(bonus), _plain(plain) {}
  IProgression(const IProgression&) = delete;
  IProgression& operator=(const IProgression&) = delete;

  // The counters of an implementation without plain ones.
  virtual int StoredCounter(Counter 计数) const = 0;
  virtual void StoreCounter(Counter 计数, int 完成个数) = 0;

 private:
  static std::size_t Index(Counter 计数) { return static_cast<std::size_t>(计数); }
  void CountUpStored(Counter 计数);

  const SkillBonus& _bonus;
  Counters* const _plain;
};

// A progression held in memory: tests, the simulator and the benchmark.
class MemoryProgression final : public IProgression {
 public:
  MemoryProgression() : IProgression(bonus, &counters) {}
  void 获取点数(int 加点) override { points += 加点; }
  void 储存数据() override { ++saves; }
  bool 已选过天赋(int 天赋编号) const override;
  int 记录天赋(int 天赋编号) override;
  // As new, with the skill tree's `bonus` (the simulator's next voyage).
  void Reset(const SkillBonus& bonus);

  SkillBonus bonus;
  int points = 0;
  int saves = 0;  // how often the progression save was written
  Counters counters{};
  std::vector<int> traits;

 private:
  // The base reads and writes `counters` itself.
  int StoredCounter(Counter 计数) const override { return counters[static_cast<std::size_t>(计数)]; }
  void StoreCounter(Counter 计数, int 完成个数) override { counters[static_cast<std::size_t>(计数)] = 完成个数; }
};

// The constants a voyage reads, taken from the table once per context (the tables do not change
// while a context lives): a new voyage copies them into its fields, a running one reads them again
// and again.
struct VoyageConstants {
  bool loaded = false;
  std::array<int, kNewVoyageConstants.size()> newVoyage{};  // by kNewVoyageConstants
  std::array<int, 5> mileage{};  // "Card_Restores_Explore_01" … "_05"
  int boxRefresh = 0;            // "Awards_box_Refresh_Time"
  int boxCancellation = 0;       // "Awards_box_Cancellation_Time"
  int pointSuccess = 0;          // "Skill_Point_Success"
  int pointObtain = 0;           // "Skill_Point_Obtain"
  // The events table's ids in table order, and each id as the order record writes it ("12#"):
  // every new voyage shuffles them.
  struct OrderToken {
    char text[15];
    std::uint8_t size;
  };
  std::vector<int> eventIds;
  std::vector<OrderToken> eventTokens;
  // Room a new voyage's shuffle works in, so that it allocates and fills nothing of its own: the
  // table positions 0 … n - 1 the events left start from, those left, and the order record,
  // written token by token before it is copied whole into the voyage.
  std::vector<int> tablePositions;
  std::vector<int> eventsLeft;
  std::string orderRoom;

  void Load(const DataPool& data);
};

struct VoyageContext {
  const DataPool& data;
  IClock& clock;
  IProgression& progression;
  ISaveStore& store;    // "Playing", "FatigueTime", "FatigueCount", "First" and backups
  ITextCipher& cipher;  // over the voyage save
  IWarningLog& log;
  bool saveVoyage = true;  // false: 储存游戏进度 writes nothing (simulator, benchmark)
  bool keepLog = false;    // PlayVoyage keeps the voyage's log (the game's controller keeps its own)
  // The kinds of event the operations report (Outcome::events); the rest are not worked out.
  EventKinds reported = EventKinds::All();
  VoyageConstants constants{};  // filled by the rules

  const VoyageConstants& Constants() { return LoadedConstants(); }
  VoyageConstants& LoadedConstants() {
    if (!constants.loaded) constants.Load(data);
    return constants;
  }
};

}  // namespace rules
