// The achievement store: counters by key, the announcement of every achievement a counter
// reaches (once for good, recorded in "OverShow"), the list entries with their progress, claiming
// their skill points and the list's order. The game session owns it; the achievements screen is
// handed it and builds its rows when the entries are built; the banner takes the queued names.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/data/CounterKeys.h"
#include "progression/data/DataRecords.h"
#include "progression/skilltree/ProgressionContext.h"
#include "progression/skilltree/SkillTree.h"

namespace progression {

// One entry of the list (the model of a 成就按钮).
struct AchievementEntry {
  Achieve_Data 成就;
  std::string 成就名称;  // CN_name
  std::string 成就描述;  // CN_desc
  int 奖励数 = 0;        // skill_pt
  int 当前数 = 0;        // the counter, capped at 总数 (set by 刷新信息)
  int 总数 = 0;          // para_y
  int 成就id = 0;
  std::string 记录号;    // counter key
  bool 已领取 = false;

  bool 可领取() const { return 当前数 == 总数; }
  // In the unit the achievement's name uses (the mileage, not its hundreds).
  std::string 进度显示() const {
    const int unit = CounterUnit(记录号);
    return std::to_string(当前数 * unit) + "/" + std::to_string(总数 * unit);
  }
  // Caption of the claim button: "领取" when reached, else "未完成".
  const char* 按钮显示() const { return 可领取() ? "领取" : "未完成"; }
};

// What claiming an entry (领取) did.
struct AchievementClaim {
  bool claimed = false;
  PointsGained points;                // the skill tree's tip "获得技能点 x" when claimed
  音效 sound = 音效::使用按钮;        // played in every case
};

// How the start-up restore (读取成就) went.
struct AchievementsRead {
  bool built = false;                 // false: the list was already built, nothing was read
  std::vector<std::string> warnings;  // parts of the save that could not be read (also logged)
};

class AchievementStore : public ICounterStore {
 public:
  // Connects itself to the tree: skill purchases count "8*0" here. The two may be destroyed in
  // either order; nothing but destruction may follow the tree's.
  AchievementStore(const ProgressionContext& context, SkillTree& tree);
  ~AchievementStore() override;
  AchievementStore(const AchievementStore&) = delete;
  AchievementStore& operator=(const AchievementStore&) = delete;

  std::vector<AchievementEntry> 成就群;  // in creation (table) order
  std::vector<std::size_t> 排列;         // indices into 成就群 in display order (刷新)
  bool 读取完毕 = false;

  // Sets the counter, marks the progression save due (SkillTree::SaveIfDue writes it), and queues
  // every achievement of that counter the value reaches that was not announced before ("OverShow"
  // is written at once). A key without rows in the table is stored the same way, announces
  // nothing and logs a warning.
  void 存储成就(std::string_view 编号, int 完成个数) override;
  void OnTreeDestroyed() override { _tree = nullptr; }
  // The counter under 编号, 0 when there is none.
  int 读取成就(std::string_view 编号) const;
  // Start-up restore: counters, claimed ids and traits from "Save", then builds the entries.
  AchievementsRead 读取成就();

  // Updates one entry's progress from its counter.
  void 刷新信息(AchievementEntry& entry) const;
  // Refreshes every entry and orders 排列: reached and unclaimed first, then open, then claimed,
  // each group keeping its current order.
  void 刷新();
  // Claims the entry at `index` of 成就群 when its target is reached.
  AchievementClaim 领取(std::size_t index);

  // Names reached and not yet shown, oldest first (the banner's 添加成就 takes them).
  std::vector<std::string> TakeAnnouncements();
  bool HasAnnouncements() const { return !_announcements.empty(); }

  // The screen showing the store (nothing when none does): the entries were built by 读取成就,
  // and names were queued by 存储成就.
  std::function<void()> onBuilt;
  std::function<void()> onAnnouncement;

 private:
  ProgressionContext _context;
  SkillTree* _tree;
  std::deque<std::string> _announcements;
};

}  // namespace progression
